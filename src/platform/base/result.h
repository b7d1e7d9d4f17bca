#pragma once

#include <string>
#include <utility>
#include <variant>

namespace corvadine {

/// Why something could not be done, as one line that a player can act on.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none. `Result<>` carries only success, which is written `return {};`.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : outcome(std::move(value)) {}
    Result(Failure failure) : outcome(std::move(failure)) {}

    explicit operator bool() const { return outcome.index() == 0; }
    T& operator*() { return std::get<0>(outcome); }
    const T& operator*() const { return std::get<0>(outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Failure& failure() const { return std::get<1>(outcome); }

private:
    std::variant<T, Failure> outcome;
};

}  // namespace corvadine
