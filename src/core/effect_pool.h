#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace corvadine {

/// Ready-made copies of a short-lived thing. When all are busy it grows by one, and it never shrinks.
/// A member is free when its IsFree() says so or, having none, while it is inactive.
template <class T>
class EffectPool {
public:
    explicit EffectPool(int initialSize) : initialSize(initialSize) {}

    Template build;

    void Fill() {
        while (std::ssize(members) < initialSize) Grow();
    }

    /// The caller places and activates it.
    T& GetFree() {
        for (const Ref<T>& member : members) {
            if (IsFree(*member)) return *member;
        }
        return Grow();
    }

    const std::vector<Ref<T>>& Members() const { return members; }

private:
    static bool IsFree(const T& member) {
        if constexpr (requires { member.IsFree(); }) {
            return member.IsFree();
        } else {
            return !member.IsLive();
        }
    }

    T& Grow() {
        T& member = *members.emplace_back(Instantiate(build).template Get<T>());
        if (!IsFree(member)) member.object().SetActive(false);
        return member;
    }

    int initialSize;
    std::vector<Ref<T>> members;
};

}  // namespace corvadine
