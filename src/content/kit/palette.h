/*
 * Names the colours that content is painted with, as compile-time constants in groups by use.
 * Being inline, each has a single definition however many sources include it, and being constexpr,
 * it has its value before any static object is set up. None is derived from another, so changing
 * one leaves the others as they are.
 */
#pragma once

#include "platform/math/color.h"

/// The colours of the world: warm, a little chalky, and never pure black or white.
namespace corvadine::content::palette {

// Neutrals
inline constexpr Color white = Color::Hex(0xF6F2E9);
inline constexpr Color cream = Color::Hex(0xF1E3C3);
inline constexpr Color lightGrey = Color::Hex(0xCFCCC6);
// From here to `black` the greys lean to blue, with 0x9A in the last channel against 0x94 in the
// first; `lightGrey` leans the other way.
inline constexpr Color grey = Color::Hex(0x94959A);
inline constexpr Color darkGrey = Color::Hex(0x565A63);
inline constexpr Color charcoal = Color::Hex(0x34373F);
// Every channel stays at 0x1D or above, so this isn't the zero of a true black.
inline constexpr Color black = Color::Hex(0x1D1E24);

// Accents
inline constexpr Color red = Color::Hex(0xD2453A);
inline constexpr Color wine = Color::Hex(0x8A2C36);
inline constexpr Color coral = Color::Hex(0xEE8468);
inline constexpr Color orange = Color::Hex(0xEE8B32);
inline constexpr Color yellow = Color::Hex(0xF5C543);
inline constexpr Color olive = Color::Hex(0x74794A);
inline constexpr Color green = Color::Hex(0x4A9B5A);
inline constexpr Color darkGreen = Color::Hex(0x2C5E48);
inline constexpr Color mint = Color::Hex(0xA6D5BA);
inline constexpr Color teal = Color::Hex(0x2C9695);
inline constexpr Color skyBlue = Color::Hex(0x8DBFE2);
inline constexpr Color blue = Color::Hex(0x3673C2);
inline constexpr Color navy = Color::Hex(0x233458);
inline constexpr Color purple = Color::Hex(0x7553A3);
inline constexpr Color pink = Color::Hex(0xEC9FB0);

// Building
inline constexpr Color asphalt = Color::Hex(0x5C5F69);
inline constexpr Color pavement = Color::Hex(0xCDC4B4);
inline constexpr Color concrete = Color::Hex(0xB7B2A8);
inline constexpr Color sandstone = Color::Hex(0xE0C79C);
inline constexpr Color marble = Color::Hex(0xEBE6DC);
inline constexpr Color brick = Color::Hex(0xB5624A);
inline constexpr Color terracotta = Color::Hex(0xC86B45);
inline constexpr Color slate = Color::Hex(0x5F6B7C);
// The three woods keep the same order of channels, red highest and blue lowest, and differ mainly
// in brightness.
inline constexpr Color lightWood = Color::Hex(0xCFA46C);
inline constexpr Color wood = Color::Hex(0x9A6B43);
inline constexpr Color darkWood = Color::Hex(0x5C3E2C);

// Metal, glass and rubber
inline constexpr Color chrome = Color::Hex(0xD5DAE0);
inline constexpr Color steel = Color::Hex(0x8D97A3);
inline constexpr Color gunMetal = Color::Hex(0x41464F);
inline constexpr Color rust = Color::Hex(0xA15A38);
inline constexpr Color gold = Color::Hex(0xE8B640);
// Six digits leave no room for opacity. A see-through pane has to set its own alpha.
inline constexpr Color glass = Color::Hex(0x9CCBDD);
inline constexpr Color darkGlass = Color::Hex(0x2B3F55);
inline constexpr Color rubber = Color::Hex(0x26272C);

// Nature
inline constexpr Color grass = Color::Hex(0x82B257);
inline constexpr Color leaf = Color::Hex(0x5E9F4A);
inline constexpr Color bark = Color::Hex(0x77563C);
inline constexpr Color soil = Color::Hex(0x6E5340);
inline constexpr Color sand = Color::Hex(0xEED9A6);
inline constexpr Color shallows = Color::Hex(0x52C7C2);
// Darker than `shallows` in every channel, but least in blue, so the deep water looks bluer and
// not just dimmer.
inline constexpr Color deepSea = Color::Hex(0x1C6F9E);

// Light
inline constexpr Color lamplight = Color::Hex(0xFFE2A3);
inline constexpr Color headlight = Color::Hex(0xFFF6DC);
// The signal colours are stronger in their main channel than the accents of like name: 0xFF
// against 0xD2 for red, 0xEA against 0x9B for green. Swapping one for the other changes how lit a
// thing looks.
inline constexpr Color signalRed = Color::Hex(0xFF3B2E);
inline constexpr Color signalAmber = Color::Hex(0xFFB524);
inline constexpr Color signalGreen = Color::Hex(0x3BEA7C);
inline constexpr Color signalBlue = Color::Hex(0x3A7BFF);

}  // namespace corvadine::content::palette
