#pragma once

#include "content/kit/icons.h"

/// The HUD's own pictures. Unless it says otherwise, one is white with a dark rim, to be tinted.
namespace corvadine::content::art {

inline constexpr Color rim = Color::Hex(0x0B0D12, 0.85f);

/// A pictogram with a dark rim, which reads on any background.
SpritePtr Sticker(const Pictogram& pictogram, Color color = Color::white);

inline constexpr Pictogram heart{.fill = "M12 21.5 C-4 11 3 -2 12 6.5 C21 -2 28 11 12 21.5Z"};
inline constexpr Pictogram shield{.fill = "M12 1.5 21 5 V11 C21 17 17 20.5 12 22.5 C7 20.5 3 17 3 11 V5Z"};
inline constexpr Pictogram fuelPump{.fill = "R3.5 2.5 11.5 18 1.5 R2 19.5 14.5 2.5 0.6",
                                    .stroke = "M15 12 H17 V17 Q17 19 19 19 Q21 19 21 17 V8.5 L18 5",
                                    .cutFill = "R5.8 5 6.9 5 0.7",
                                    .strokeWidth = 1.8f};
inline constexpr Pictogram siren{
    .fill = "M6.5 17 7.6 10 C8.4 5.6 15.6 5.6 16.4 10 L17.5 17Z R4 18.2 16 3.6 1",
    .stroke = "M12 1.4 V3.6 M3.8 4.4 5.4 6 M20.2 4.4 18.6 6 M1.2 11.5 H3.4 M20.6 11.5 H22.8",
    .cutStroke = "M10.6 10.5 10 14.5",
    .strokeWidth = 1.9f};
inline constexpr Pictogram cartridges{
    .fill =
        "M3 21 V10 Q3 6 5.4 3 Q7.8 6 7.8 10 V21Z M9.6 21 V10 Q9.6 6 12 3 Q14.4 6 14.4 10 V21Z "
        "M16.2 21 V10 Q16.2 6 18.6 3 Q21 6 21 10 V21Z",
    .cutStroke = "M2 10.5 H22 M2 18.6 H22",
    .cutWidth = 0.9f};
inline constexpr Pictogram fist{
    .fill = "M4.5 11 H20.5 V15 Q20.5 18.5 17.5 19.5 V22.5 H8 V19.5 Q4.5 17.5 4.5 14Z",
    .stroke = "M6.4 6.4 V11 M10.4 4.6 V11 M14.5 5 V11 M18.6 6.8 V11",
    .cutStroke = "M8.4 4 V10.5 M12.45 3 V10.5 M16.55 4 V11 M4 11.2 H11.5 Q14 11.4 13.4 13.6 Q13 15 10 15",
    .strokeWidth = 3.9f,
    .cutWidth = 0.9f};

const SpritePtr& StarRow();
/// Lighter at the top, like a tube.
const SpritePtr& Bar();

/// Over the whole screen, in their own colours.
const SpritePtr& Blood();
const SpritePtr& Lightning();
/// A spot that fades towards its edge, with no rim.
const SpritePtr& Glow();
/// An arc at the top of a square that turns about the crosshair.
const SpritePtr& HitArc();

/// Looks the same at every quarter turn, as it spins.
const SpritePtr& Marker();
const SpritePtr& PlayerArrow();
/// A white border that sets the arrow off, whichever team's colour it has.
const SpritePtr& ArrowHalo();
/// Four ticks, open in the middle so that what they point at stays in view.
const SpritePtr& MapPointer();
const SpritePtr& Compass();
/// Rings like those of a radar screen, with no rim.
const SpritePtr& RangeRings();
const SpritePtr& Dot();
const SpritePtr& DeadCross();
const SpritePtr& DashedRing();
/// A disc that leaves the margin which makes an area's circle true to scale.
const SpritePtr& AreaCircle();

}  // namespace corvadine::content::art
