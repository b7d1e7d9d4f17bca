#pragma once

#include <memory>
#include <vector>

#include "platform/base/service.h"
#include "platform/scene/routine.h"

namespace corvadine {

/// A started routine together with those that it is awaiting.
class Task : public Tracked {
public:
    explicit Task(Routine routine);

    void Resume() const { innermost.resume(); }
    void Stop() { Retire(); }
    bool HasEnded() const { return IsRetired(); }
    bool IsDue(Wait::Stage stage) const;

private:
    friend class Routine::promise_type;

    void Sleep(Wait newWait);
    std::coroutine_handle<> SwitchTo(std::coroutine_handle<> frame);

    Routine root;
    std::coroutine_handle<> innermost;
    Wait wait;
    double wakeTime = 0;
    int sleptInFrame = 0;
};

/// Owns all tasks and resumes them in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    Task& Adopt(Routine routine);
    void Resume(Wait::Stage stage);
    /// Frees ended tasks. Call it where no routine is running: one that stopped itself still needs its frame.
    void Sweep();

private:
    std::vector<std::unique_ptr<Task>> tasks;
};

}  // namespace corvadine
