/*
 * Keeps an animator's parameters as a list of non-zero values and checks transition conditions
 * against it.
 */
#include "platform/animation/animation_parameters.h"

#include <algorithm>

namespace corvadine {

int AnimationParameters::Get(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? 0 : found->value;
}

void AnimationParameters::Set(std::string_view name, int value) {
    // Erasing first keeps one entry per name, and a value of 0 then needs none because Get reads a
    // missing name as 0.
    std::erase_if(entries, [name](const Entry& entry) { return entry.name == name; });
    if (value != 0) entries.push_back({name, value});
}

bool AnimationParameters::Take(const std::vector<AnimationCondition>& conditions) {
    using Test = AnimationCondition::Test;
    const auto holds = [this](const AnimationCondition& condition) {
        return (Get(condition.parameter) == condition.value) == (condition.test == Test::Equals);
    };
    if (!std::ranges::all_of(conditions, holds)) return false;

    // Triggers are consumed only after all conditions have passed, so a failed attempt leaves them
    // set for a later one.
    for (const AnimationCondition& condition : conditions) {
        if (condition.test == Test::Trigger) Set(condition.parameter, 0);
    }
    return true;
}

}  // namespace corvadine
