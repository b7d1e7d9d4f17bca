#pragma once

#include <string_view>

/// What the rules and the first-person animation controllers call their parameters and the states that are asked for.
namespace corvadine::WeaponParameter {

inline constexpr std::string_view idle = "idle";

// The rig, which carries hands and weapon
inline constexpr std::string_view walk = "walk";
inline constexpr std::string_view run = "run";
inline constexpr std::string_view show = "show";
inline constexpr std::string_view hide = "hide";
inline constexpr std::string_view grenadeMode = "grenademode";
inline constexpr std::string_view hideState = "WeapsHide";

// The hands and the weapon
inline constexpr std::string_view fire = "fire";
inline constexpr std::string_view reload = "reload";
inline constexpr std::string_view done = "done";
inline constexpr std::string_view throwIt = "throw";
inline constexpr std::string_view ammo = "ammo";
inline constexpr std::string_view empty = "empty";
inline constexpr std::string_view reloadState = "Reload";

}  // namespace corvadine::WeaponParameter
