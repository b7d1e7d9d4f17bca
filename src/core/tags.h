/*
 * Holds the object tags as compile-time string views. Player and PlayerPosition are separate: the
 * hit rules look for the first, the police's line of sight for the second, so they can't be
 * swapped.
 */
#pragma once

#include <string_view>

namespace corvadine::Tag {

inline constexpr std::string_view Car = "Car";
inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view DestructiblePieces = "DestructiblePieces";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view Grenade = "Grenade";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view PlayerPosition = "PlayerPosition";
inline constexpr std::string_view Road = "Road";
inline constexpr std::string_view StreetProps = "StreetProps";

}  // namespace corvadine::Tag
