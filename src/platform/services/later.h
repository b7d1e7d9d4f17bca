#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace corvadine {

/// The answers that a stand-in holds back until the next frame, as a real provider would.
class Later {
public:
    void Do(std::function<void()> action) { actions.push_back(std::move(action)); }

    void Run() {
        for (const auto& action : std::exchange(actions, {})) action();
    }

private:
    std::vector<std::function<void()>> actions;
};

}  // namespace corvadine
