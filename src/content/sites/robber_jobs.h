#pragma once

namespace corvadine {
class JobsManager;
}

namespace corvadine::content {

/// The job registry of single-player, with an entry for every site and its robbery, staff and triggers. The entries'
/// cop jobs are left empty.
JobsManager& BuildRobberJobs();

}  // namespace corvadine::content
