#pragma once

#include <functional>
#include <vector>

#include "platform/base/ref.h"

namespace corvadine {

/// An event with any number of listeners. A listener goes away with its owner, and may connect and disconnect while
/// the event is being raised.
template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> action) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({&owner, std::move(action)});
    }

    void Disconnect(const Tracked& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    void Clear() { listeners.clear(); }
    bool IsEmpty() const { return listeners.empty(); }

    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner) listener.action(args...);
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> action;
    };

    std::vector<Listener> listeners;
};

}  // namespace corvadine
