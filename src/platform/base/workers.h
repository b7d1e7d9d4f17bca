#pragma once

#include <functional>
#include <memory>

namespace corvadine {

/// Work that runs on one of the platform's worker threads. It must not touch objects, components or services.
class BackgroundJob {
public:
    BackgroundJob() = default;
    explicit BackgroundJob(std::function<void()> work);

    bool IsDone() const;
    /// Blocks until the work is done, doing it here if no worker has begun.
    void Wait() const;

private:
    friend class WorkerPool;
    struct State;

    std::shared_ptr<State> state;
};

/// Blocks until no job is queued or running. A job must not outlive main(), after which the tables that it reads are
/// destroyed under it.
void FinishBackgroundJobs();

/// Calls `work` for every index below `count`, spread over the workers and this thread, and returns when all are done.
/// It may be used inside a BackgroundJob.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace corvadine
