#pragma once

#include <initializer_list>
#include <vector>

#include "platform/math/scalar.h"

namespace corvadine {

/// A value that changes along straight lines between keys and holds still beyond them. Of colours, it is a gradient.
template <class T = float>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    Curve() = default;
    /// The keys come in order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    bool IsEmpty() const { return keys.empty(); }

    T Evaluate(float time) const {
        if (keys.empty()) return {};
        const Key* before = &keys.front();
        for (const Key& key : keys) {
            if (time < key.time) return Lerp(before->value, key.value, InverseLerp(before->time, key.time, time));
            before = &key;
        }
        return before->value;
    }

private:
    std::vector<Key> keys;
};

}  // namespace corvadine
