/*
 * Gives the animator's parameters one spelling that all callers share. Flags go through SetBool
 * and stay until they are cleared, triggers through SetTrigger and ResetTrigger, integers through
 * SetInteger. The movements list turns a MovementType into its trigger by position, so
 * movements[2] is Jogging and the order must follow the enum.
 */
#pragma once

#include <array>
#include <string_view>

/// What the rules and the humanoid's animation controller call its parameters.
namespace corvadine::CharacterParameter {

// Flags
inline constexpr std::string_view Aim = "Aim";
inline constexpr std::string_view Crouching = "Crouching";
inline constexpr std::string_view Tasered = "Tasered";
inline constexpr std::string_view Blinded = "Blinded";

// Triggers
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Walking = "Walking";
inline constexpr std::string_view Jogging = "Jogging";
inline constexpr std::string_view Running = "Running";
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Hit = "Hit";
inline constexpr std::string_view Hide = "Hide";

// Integers
inline constexpr std::string_view HitNo = "HitNo";
inline constexpr std::string_view Weapon = "Weapon";

/// By MovementType.
inline constexpr std::array movements{Idle, Walking, Jogging, Running};

}  // namespace corvadine::CharacterParameter
