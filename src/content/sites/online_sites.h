#pragma once

namespace corvadine {
class MPJobs;
}

namespace corvadine::content {

/// The registry of the multiplayer heist sites, with all ten as its children.
MPJobs& BuildOnlineSites();

}  // namespace corvadine::content
