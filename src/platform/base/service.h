#pragma once

#include "platform/base/log.h"

namespace corvadine {

/// Base of a platform module's state. The engine owns one of each, and the module's components and free functions
/// reach it through Current(), so stopping the engine leaves nothing behind.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Current() {
        if (!current) [[unlikely]]
            Fatal(__PRETTY_FUNCTION__);
        return static_cast<T&>(*current);
    }

protected:
    Service() { current = this; }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace corvadine
