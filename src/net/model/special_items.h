#pragma once

#include <algorithm>

namespace corvadine {

/// The items that a player carries besides his weapons. Their counts are the last six decimal digits of one integer;
/// an item's number is its digit, counted from the right, and the negative of its id in the shop.
enum class SpecialItem { Armour = 1, C4, Drill, Fuel, MedKit, Drugs };

constexpr int noSpecialItems = 10000000;

constexpr bool AreSpecialItemsValid(int items) {
    return items >= noSpecialItems && items <= 10999999;
}

constexpr int PlaceValueOf(SpecialItem item) {
    int value = 1;
    for (int digit = 1; digit < static_cast<int>(item); ++digit) value *= 10;
    return value;
}

constexpr int CountOf(int items, SpecialItem item) {
    return items / PlaceValueOf(item) % 10;
}

/// `items` with one count replaced; the count is held within one digit.
constexpr int WithCount(int items, SpecialItem item, int count) {
    return items + (std::clamp(count, 0, 9) - CountOf(items, item)) * PlaceValueOf(item);
}

}  // namespace corvadine
