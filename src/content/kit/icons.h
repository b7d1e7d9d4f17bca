#pragma once

#include "content/kit/painter.h"

namespace corvadine::content {

/// The pictograms that any screen may use. Left, Right, Up and Down are chevrons.
// clang-format off
enum class Icon {
    Close, Check, Plus, Left, Right, Up, Down, Gear, Reset, Warning, Lock, Play,
    Star, Trophy, Globe, Chart, Person, People, Chat, Money, Hand,
    Music, Speaker, Display, Gamepad,
    RobberMask, PoliceBadge, Car, Helicopter, Crosshair,
    Count,
};
// clang-format on

/// White and square, to be tinted.
const SpritePtr& IconSprite(Icon icon);

/// Paints an icon into a larger drawing. Its cut-outs show `behind`, or are holes when that is clear.
void PaintIcon(Painter& painter, Icon icon, Vec2 center, float size, const Ink& ink = Color::white,
               Color behind = Color::clear);

/// A one-coloured picture on a grid of 24 by 24, as path data. Its parts are painted in this order.
struct Pictogram {
    const char* fill = "";
    const char* stroke = "";
    const char* cutFill = "";
    const char* cutStroke = "";
    float strokeWidth = 2.4f;
    float cutWidth = 1.6f;

    void Paint(Painter& painter, Vec2 center, float size, const Ink& ink, Color behind = Color::clear) const;
    SpritePtr MakeSprite() const;
};

const Pictogram& PictogramOf(Icon icon);

}  // namespace corvadine::content
