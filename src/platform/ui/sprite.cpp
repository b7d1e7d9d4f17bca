/*
 * Finds a sheet's sprites by index or name, giving null for unknown ones.
 */
#include "platform/ui/sprite.h"

#include <algorithm>

namespace corvadine {

SpritePtr SpriteSheet::Find(int index) const {
    return index >= 0 && index < std::ssize(entries) ? entries[index].sprite : nullptr;
}

SpritePtr SpriteSheet::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    // Unnamed entries hold an empty name, which must not match.
    return entry != entries.end() && !name.empty() ? entry->sprite : nullptr;
}

}  // namespace corvadine
