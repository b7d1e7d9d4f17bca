/*
 * Paints the faces of the on-screen controls in code: round buttons with a pictogram, two pedals,
 * and the base and knob of a stick. SpriteOf paints the whole set on its first call and answers
 * from that table afterwards. Paint chooses the kind of face, and RoundButton combines a plate, a
 * rim from RimFor and a drawing from PictogramFor. The order of ControlPicture carries meaning,
 * both for the table and for the rims.
 */
#include "content/screens/controls/control_pictures.h"

#include <array>

#include "content/kit/icons.h"
#include "content/kit/theme.h"

namespace corvadine::content {
namespace {

using enum ControlPicture;

constexpr float side = 64;
constexpr Vec2 middle{side / 2, side / 2};
// A round face of 64 units is therefore 192 pixels wide; the stick's base, painted at twice this,
// is 384.
constexpr float pixelsPerUnit = 3;
constexpr Color plate = Color::Hex(0x10131A, 0.6f);

// Gives the drawing for the middle of a round button. The pedals, the stick's parts and None never
// get here, because Paint handles them first.
Pictogram PictogramFor(ControlPicture picture) {
    switch (picture) {
    case Bullets:
        return {.fill =
                    "M5.5 10 Q5.5 4.5 8 2 Q10.5 4.5 10.5 10Z R5.2 11 5.6 8.6 0.5 R4.8 20.3 6.4 1.7 0.5 "
                    "M13.5 10 Q13.5 4.5 16 2 Q18.5 4.5 18.5 10Z R13.2 11 5.6 8.6 0.5 R12.8 20.3 6.4 1.7 0.5"};
    case Frag:
        return {.fill = "O11.5 15.3 7 R9 3.6 5 4.8 0.6",
                .stroke = "M13.5 4.5 Q20 5.5 20.8 14 O6.4 4.8 2.2",
                .cutStroke = "M5.4 13 H17.6 M5.4 17.6 H17.6 M9.2 9.6 V21 M13.8 9.6 V21",
                .strokeWidth = 1.5f,
                .cutWidth = 0.9f};
    case StunGrenade:
        return {.fill = "R7 8 9 14.5 1.5 R9.3 3 4.4 4.4 0.6",
                .stroke = "M13.5 3.8 Q19 4.5 19 14 O6.6 4.4 2",
                .cutFill = "O9.7 11.5 1 O13.3 11.5 1 O9.7 15.2 1 O13.3 15.2 1 O9.7 19 1 O13.3 19 1",
                .strokeWidth = 1.5f};
    case Run:
        return {.fill = "O15.5 3.8 2.4",
                .stroke =
                    "M13.5 8 10.5 14 14.5 17 13.5 22 M10.5 14 8 18 3.5 18.5 M13.5 8 9 8 6.5 11.5 "
                    "M13.5 8.5 16.5 12 20.5 11.5"};
    case Jump:
        return {.fill = "O9.6 3.8 2.4",
                .stroke =
                    "M9.5 8.2 9 14 13.5 15 11.5 20 M9 14 7 18.4 3 19 M9.5 8.8 4 6.5 M9.5 8.8 15 6.5 "
                    "M20 20 V11 M17.6 13.2 20 10.6 22.4 13.2",
                .strokeWidth = 2.2f};
    case Crouch:
        return {.fill = "O13.8 4.8 2.5",
                .stroke = "M12 9 8 15.5 15 15 14.5 20.5 M8 15.5 10 20.5 4.5 20.5 M12 9.5 15 12 19.5 10.5"};
    case Drive: return {.fill = "O12 12.4 3.4", .stroke = "O12 12 9.4 M3 10.8 12 12 21 10.8 M12 12 V21"};
    case Ride:
        return {.fill = "O9.4 3.8 2.5",
                .stroke = "M9.6 8.5 10.6 15 H16.4 L19.6 21 M9.8 9.6 15.4 11 M4.6 7.5 6.6 19 H14",
                .strokeWidth = 2.5f};
    case OpenDoor:
        return {.fill = "M6 2.6 14 5.2 V23.4 L6 21Z",
                .stroke = "M6 20.6 V3 H18.4 V20.6 H21.4 M2.8 20.6 H6",
                .cutFill = "O11.8 14 1",
                .strokeWidth = 1.7f};
    case CloseDoor:
        return {.fill = "R5.6 2.4 12.8 18.6 1",
                .stroke = "M2.8 20.8 H21.2",
                .cutFill = "O15.2 12.4 1.1",
                .strokeWidth = 1.7f};
    case Exit: return {.stroke = "M12.5 4 H4 V20 H12.5 M10 12 H21 M17 7.5 21.5 12 17 16.5"};
    case HandBrake:
        return {
            .stroke =
                "O12 12 7.6 M3 6 Q-0.6 12 3 18 M21 6 Q24.6 12 21 18 M10.2 16 V8 H12.6 C16 8 16 12.8 12.6 12.8 H10.2",
            .strokeWidth = 1.8f};
    case LookBack:
        return {
            .fill = "M2.5 14 H12.5 L7.5 21Z", .stroke = "M18 19.5 V10 C18 2.5 7.5 2.5 7.5 10 V14.5", .strokeWidth = 3};
    // From here on the drawings are borrowed from the shared icons.
    case Reload: return PictogramOf(Icon::Reset);
    case Scope: return PictogramOf(Icon::Crosshair);
    case Left: return PictogramOf(Icon::Left);
    case Right: return PictogramOf(Icon::Right);
    case Up: return PictogramOf(Icon::Up);
    // Meant for Down, but a new picture without a case of its own would get this arrow too.
    default: return PictogramOf(Icon::Down);
    }
}

/// What comes and goes with the player's surroundings is gold, and what kills is red.
Color RimFor(ControlPicture picture) {
    // Both tests rely on the order of the enum: Bullets, Frag and StunGrenade come first, and
    // Drive, Ride, OpenDoor, CloseDoor and Exit stand together. A value inserted among them takes
    // on their colour.
    if (picture <= StunGrenade) return Color::Hex(0xFF6A5C);
    return picture >= Drive && picture <= Exit ? theme::gold : theme::text;
}

SpritePtr RoundButton(ControlPicture picture) {
    return PaintedSprite({side, side}, pixelsPerUnit, [picture](Painter& painter) {
        painter.Fill(Path::Circle(middle, 30), plate);
        // Half of the rim lies outside the circle, so it reaches 30 + 1.1 = 31.1 units, just
        // inside the 32 that the sprite has.
        painter.Stroke(Path::Circle(middle, 30), 2.2f, RimFor(picture));
        // The plate is translucent, so its colour is made opaque for the parts that are cut out of
        // a pictogram.
        PictogramFor(picture).Paint(painter, middle, 35, theme::text, plate.WithAlpha(1));
    });
}

SpritePtr Pedal(Vec2 size, const char* caption) {
    return PaintedSprite(size, pixelsPerUnit, [=](Painter& painter) {
        // Set in by 2 units on each side, which leaves room for the outer half of the outline.
        const Path shape = Path::Rectangle({2, 2}, size - Vec2{4, 4}, 13);
        painter.Fill(shape, plate);
        painter.Stroke(shape, 2.2f, theme::text);
        // The ribs stop 28 units above the lower edge to leave room for the caption. GAS, 104
        // high, gets six, at 16 to 71; BRAKE, 70 high, gets three, at 16, 27 and 38.
        for (float y = 16; y < size.y - 28; y += 11) {
            painter.Stroke(Path::Line({{17, y}, {size.x - 17, y}}), 3.6f, theme::text.WithAlpha(0.8f));
        }
        painter.Fill(Path::Text(caption, {size.x / 2, size.y - 17}, 14), theme::text);
    });
}

void PaintStickBase(Painter& painter) {
    // The plate fades towards the middle, from its full strength at the edge to an alpha of 0.15
    // within 8 units of the centre.
    painter.Fill(Path::Circle(middle, 31), Ink::Radial(middle, 8, plate.WithAlpha(0.15f), 31, plate));
    painter.Stroke(Path::Circle(middle, 31), 1.1f, theme::text);
    for (const float degrees : {0, 90, 180, 270}) {
        // One arrowhead, drawn at the top, is turned about the middle to mark all four directions.
        painter.Stroke(Path("M29 8.5 32 5.5 35 8.5").Turned(degrees, middle), 1.4f, theme::text);
    }
}

void PaintStickKnob(Painter& painter) {
    // The shadow lies 1.5 units lower and is painted first, so the knob covers all but its edge.
    painter.Glow(Path::Circle(middle + Vec2{0, 1.5f}, 26), 3, Color::black.WithAlpha(0.5f));
    // The gradient runs from 6 to 58, which are the top and bottom of a circle of radius 26 around
    // 32.
    painter.Fill(Path::Circle(middle, 26), Ink::Linear({0, 6}, theme::text, {0, 58}, theme::dimText));
    painter.Stroke(Path::Circle(middle, 17), 1.5f, plate.WithAlpha(0.2f));
}

SpritePtr Paint(ControlPicture picture) {
    switch (picture) {
    case Gas: return Pedal({62, 104}, "GAS");
    case Brake: return Pedal({76, 70}, "BRAKE");
    case StickBase: return PaintedSprite({side, side}, 2 * pixelsPerUnit, PaintStickBase);
    case StickKnob: return PaintedSprite({side, side}, pixelsPerUnit, PaintStickKnob);
    // A look pad has no picture, so it gets a null sprite.
    case None: return nullptr;
    default: return RoundButton(picture);
    }
}

}  // namespace

SpritePtr SpriteOf(ControlPicture picture) {
    static const auto sprites = [] {
        // None must stay the last value, as it sets the size: it is 23, so there are 24 entries,
        // its own null one included.
        std::array<SpritePtr, static_cast<std::size_t>(None) + 1> made;
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = Paint(static_cast<ControlPicture>(i));
        return made;
    }();
    return sprites[static_cast<std::size_t>(picture)];
}

}  // namespace corvadine::content
