#include "platform/base/ref.h"

namespace corvadine {
namespace {

// Free slots form a stack. Slot 0 is never handed out: it belongs to empty references.
std::uint32_t freeSlots[1 << 20];
std::uint32_t freeCount = 0;
std::uint32_t nextFreshSlot = 1;

}  // namespace

std::uint32_t Tracked::generations[slotCount];

Tracked::Tracked() {
    static_assert(sizeof freeSlots == sizeof generations);
    if (freeCount == 0 && nextFreshSlot == slotCount) Fatal("too many objects and components");
    ticket.slot = freeCount > 0 ? freeSlots[--freeCount] : nextFreshSlot++;
    ticket.generation = generations[ticket.slot];
}

void Tracked::Retire() {
    if (IsRetired()) return;
    ++generations[ticket.slot];
    freeSlots[freeCount++] = ticket.slot;
}

}  // namespace corvadine
