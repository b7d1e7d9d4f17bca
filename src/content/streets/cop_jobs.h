#pragma once

namespace corvadine {
class JobsManager;
}

namespace corvadine::content {

/// Gives every site but the police stations its cop job, with the intro, the bystanders and the places of the cars.
void BuildCopJobs(JobsManager& registry);

}  // namespace corvadine::content
