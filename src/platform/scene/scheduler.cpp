/*
 * Runs each routine as a task made of coroutine frames linked through their callers, of which the
 * innermost is resumed. Nested routines pass control directly through SwitchTo, while an unmet
 * wait is stored by Sleep until Resume finds it due. Ended tasks stay listed until Sweep.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/time.h"

namespace corvadine {

void RoutineHandle::Stop() const {
    if (task) task->Stop();
}

using Promise = Routine::promise_type;

Promise::Transfer Promise::final_suspend() const noexcept {
    // The outermost frame has no caller. SwitchTo relies on the task having ended by then, to
    // return a no-op handle and not the null one.
    if (!caller) task->Stop();
    return {task->SwitchTo(caller)};
}

Promise::Pause Promise::await_transform(Wait wait) {
    // An ended task always suspends, even if its condition holds, so it gets no further than this
    // wait.
    if (!task->HasEnded() && wait.condition && wait.condition()) return {.ready = true};
    task->Sleep(std::move(wait));
    return {.ready = false};
}

Promise::Pause Promise::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other; }));
}

Promise::Transfer Promise::await_transform(Routine&& nested) {
    Promise& callee = nested.frame.promise();
    callee.task = task;
    callee.caller = Frame::from_promise(*this);
    return {task->SwitchTo(nested.frame)};
}

Task::Task(Routine routine) : root(std::move(routine)), innermost(root.frame) {
    root.frame.promise().task = this;
}

bool Task::IsDue(Wait::Stage stage) const {
    if (HasEnded() || stage != wait.stage) return false;
    if (stage != Wait::Stage::Frame) return true;
    // The frame check makes even a zero-second wait last until a later frame.
    return Time::FrameNumber() > sleptInFrame && Time::PreciseNow() >= wakeTime &&
           (!wait.condition || wait.condition());
}

void Task::Sleep(Wait newWait) {
    // Without the slack, rounding makes a wait of a whole number of frames last one frame more.
    constexpr double slackSeconds = 1e-5;
    wait = std::move(newWait);
    wakeTime = Time::PreciseNow() + wait.seconds - slackSeconds;
    sleptInFrame = Time::FrameNumber();
}

std::coroutine_handle<> Task::SwitchTo(std::coroutine_handle<> frame) {
    if (HasEnded()) return std::noop_coroutine();
    return innermost = frame;
}

Task& Scheduler::Adopt(Routine routine) {
    // Promises point to their task, so tasks need addresses that survive growth of the list.
    return *tasks.emplace_back(std::make_unique<Task>(std::move(routine)));
}

void Scheduler::Resume(Wait::Stage stage) {
    // Tasks started along the way have already run to their first wait.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsDue(stage)) tasks[i]->Resume();
    }
}

void Scheduler::Sweep() {
    // Erasing a task destroys its frames, so none of them may be running.
    std::erase_if(tasks, [](const auto& task) { return task->HasEnded(); });
}

}  // namespace corvadine
