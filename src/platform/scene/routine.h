#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <utility>

#include "platform/base/ref.h"

namespace corvadine {

class Task;

/// What a routine can wait for, besides another Routine, a RoutineHandle or anything with `bool IsDone() const`.
struct Wait {
    enum class Stage { Frame, Step, EndOfFrame };

    Stage stage = Stage::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
/// Resumes after the next physics step has been simulated.
inline Wait NextStep() {
    return {.stage = Wait::Stage::Step};
}
/// Resumes after drawing.
inline Wait EndOfFrame() {
    return {.stage = Wait::Stage::EndOfFrame};
}
/// Game time; at least one frame.
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
/// Tested now and then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

/// Names a running routine. It reads as empty as soon as that has ended, however it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Task> task) : task(task) {}

    explicit operator bool() const { return task; }
    /// Harmless when empty. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<Task> task;
};

/// Behaviour that takes time, written top to bottom with `co_await`. Component::Run starts one; awaiting one runs it as
/// part of the caller, so they stop together. Take parameters by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Task;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routine::promise_type {
public:
    /// Hands the routine to the scheduler unless there is nothing to wait for.
    struct Pause {
        bool ready;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    /// Passes control straight to another frame of the same task.
    struct Transfer {
        std::coroutine_handle<> next;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Transfer final_suspend() const noexcept;
    void return_void() const {}
    [[noreturn]] void unhandled_exception() const { throw; }

    Pause await_transform(Wait wait);
    Pause await_transform(RoutineHandle other);
    Transfer await_transform(Routine&& nested);

    template <class Operation>
        requires requires(const Operation& operation) { operation.IsDone(); }
    Pause await_transform(const Operation& operation) {
        return await_transform(Until([&operation] { return operation.IsDone(); }));
    }

private:
    friend class Task;

    Task* task = nullptr;
    std::coroutine_handle<> caller;
};

}  // namespace corvadine
