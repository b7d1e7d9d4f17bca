#pragma once

#include "platform/math/color.h"
#include "platform/ui/sprite.h"

/// The look of every screen. Lay screens out for 800 x 450 canvas units, which are in view on any display.
namespace corvadine::content::theme {

inline constexpr Color panel = Color::Hex(0x141821, 0.94f);
/// For what lies over the running game.
inline constexpr Color glass = Color::Hex(0x10131A, 0.62f);
/// A row or a tile on a panel, and a sunken track or field.
inline constexpr Color card = Color::Hex(0x272E3D);
inline constexpr Color well = Color::Hex(0x07090D, 0.75f);
/// Dims the screen behind a dialog.
inline constexpr Color scrim = Color::Hex(0x05060A, 0.6f);

inline constexpr Color text = Color::Hex(0xF6F3EC);
inline constexpr Color dimText = Color::Hex(0xA5AEC0);
/// Stars, money and whatever should catch the eye.
inline constexpr Color gold = Color::Hex(0xFFC243);

// Buttons.
inline constexpr Color neutral = Color::Hex(0x414C66);
inline constexpr Color primary = Color::Hex(0xE8862A);
inline constexpr Color confirm = Color::Hex(0x3FA35A);
inline constexpr Color danger = Color::Hex(0xC8403A);
inline constexpr Color robber = Color::Hex(0xB93F39);
inline constexpr Color cop = Color::Hex(0x3572B8);

// Type sizes.
inline constexpr float titleSize = 24;
inline constexpr float headingSize = 18;
inline constexpr float buttonSize = 16;
inline constexpr float bodySize = 14;
inline constexpr float smallSize = 11;

/// The height of a button that suits a thumb, and the usual gap between things.
inline constexpr float buttonHeight = 38;
inline constexpr float gap = 10;

/// Sort orders of root canvases. The city's canvases lie between `hud` and `dialogs`.
namespace order {
inline constexpr int menu = 0;
inline constexpr int controls = 10;
inline constexpr int hud = 20;
inline constexpr int dialogs = 500;
inline constexpr int loading = 1000;
inline constexpr int messages = 1100;
inline constexpr int adverts = 1200;
}  // namespace order

// White shapes to be tinted. All but the disc and the ring stretch to any size.
const SpritePtr& PanelShape();
/// The same with tight corners, for bars and small things.
const SpritePtr& BarShape();
/// The hairline round a panel.
const SpritePtr& RimShape();
/// Raised, with a lip at the bottom.
const SpritePtr& ButtonShape();
/// Round at both ends, up to a height of 32.
const SpritePtr& PillShape();
const SpritePtr& DiscShape();
const SpritePtr& RingShape();
/// Opaque at the top and clear at the bottom.
const SpritePtr& FadeShape();

}  // namespace corvadine::content::theme
