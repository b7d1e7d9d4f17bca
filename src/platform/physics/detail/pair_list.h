#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace corvadine::detail {

/// The serials of two participants, the lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

/// The pairs that touch in this step and those that did in the last. `Pair` has a `key`.
template <class Pair>
class PairList {
public:
    /// Starts a step, in which pairs are then added.
    void Begin() {
        std::swap(before, now);
        now.clear();
    }

    void Add(Pair pair) { now.push_back(std::move(pair)); }

    /// Calls `ended` for each pair that is gone, then `touching(pair, isNew)` for each that is there. The order is that
    /// of the serials, the same in every run, and a pair that was added twice counts once.
    void Report(const auto& ended, const auto& touching) {
        std::ranges::sort(now, {}, &Pair::key);
        now.erase(std::ranges::unique(now, {}, &Pair::key).begin(), now.end());
        for (const Pair& pair : before) {
            if (!Holds(now, pair)) ended(pair);
        }
        for (const Pair& pair : now) touching(pair, !Holds(before, pair));
    }

private:
    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.key, {}, &Pair::key);
    }

    std::vector<Pair> before, now;
};

}  // namespace corvadine::detail
