#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

/// A manager of which there is one: `class GameManager final : public Singleton<GameManager>`.
/// The first one built wins; a later one destroys its own object without running any handler.
template <class T>
class Singleton : public Component {
public:
    /// Null while no loaded scene has one. It is found even if disabled, inactive or not yet created.
    static T* Instance() {
        for (const Ref<Singleton>& candidate : candidates) {
            if (candidate) return static_cast<T*>(candidate.get());
        }
        return nullptr;
    }

protected:
    Singleton() {
        std::erase(candidates, nullptr);
        candidates.emplace_back(this);
    }

private:
    bool IsSurplus() const final { return Instance() != this; }

    static inline std::vector<Ref<Singleton>> candidates;
};

}  // namespace corvadine
