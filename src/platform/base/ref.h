#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "platform/base/log.h"

namespace corvadine {

/// Base of whatever a Ref can point to. Main thread only.
///
/// Each one holds a slot in a table of generations. Its death advances the slot's generation, which empties every
/// reference to it at once without anyone keeping a list of them.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked() { Retire(); }

    /// Empties all references now, ahead of the memory being freed.
    void Retire();
    bool IsRetired() const { return !ticket.IsValid(); }

private:
    template <class>
    friend class Ref;

    static constexpr std::uint32_t slotCount = 1 << 20;
    static std::uint32_t generations[slotCount];

    struct Ticket {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsValid() const { return generations[slot] == generation; }
    };

    Ticket ticket;
};

/// A pointer that reads as null once its target is destroyed. T need not be complete to hold or test one.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), ticket(target ? static_cast<const Tracked*>(target)->ticket : Tracked::Ticket{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.get()), ticket(other.ticket) {}

    T* get() const { return ticket.IsValid() ? target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* alive = get();
        if (!alive) [[unlikely]]
            Fatal(__PRETTY_FUNCTION__);
        return *alive;
    }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Tracked::Ticket ticket;
};

}  // namespace corvadine
