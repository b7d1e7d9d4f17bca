#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"

namespace corvadine {

/// An animator's flags, integers and triggers. One that was never set reads 0.
class AnimationParameters {
public:
    int Get(std::string_view name) const;
    void Set(std::string_view name, int value);
    void Clear() { entries.clear(); }

    /// When all the conditions hold, consumes their triggers and returns true.
    bool Take(const std::vector<AnimationCondition>& conditions);

private:
    struct Entry {
        std::string_view name;
        int value;
    };

    /// Only those that are not 0, which are few.
    std::vector<Entry> entries;
};

}  // namespace corvadine
