/*
 * Draws the basic shapes of the interface as sprites. Each function makes its sprite on the first
 * call, keeps it in a static and returns a reference to that same one from then on, so callers
 * share it and may hold on to the reference. The rounded shapes are sliced, with borders that hold
 * the corners, and the others are painted whole.
 */
#include "content/kit/theme.h"

#include "content/kit/painter.h"

namespace corvadine::content::theme {
namespace {

constexpr float panelRadius = 7;

/// The shapes stop just short of their edges, which leaves room for a smooth outline.
Path Rounded(Vec2 size, float radius, float inset = 0.3f) {
    // The radius shrinks along with the inset, so the corners stay concentric with those of the
    // full shape.
    return Path::Rectangle({inset, inset}, size - Vec2{inset, inset} * 2, radius - inset);
}

SpritePtr RoundedSprite(float radius) {
    // Two corners and 2 units between them to stretch: a radius of 7 makes a sprite of 16 by 16.
    return SlicedSprite(Vec2{1, 1} * (2 * radius + 2), radius,
                        [radius](Painter& painter) { painter.Fill(Rounded(painter.Size(), radius)); });
}

}  // namespace

const SpritePtr& PanelShape() {
    static const SpritePtr sprite = RoundedSprite(panelRadius);
    return sprite;
}

const SpritePtr& BarShape() {
    static const SpritePtr sprite = RoundedSprite(3);
    return sprite;
}

const SpritePtr& PillShape() {
    static const SpritePtr sprite = RoundedSprite(16);
    return sprite;
}

const SpritePtr& RimShape() {
    static const SpritePtr sprite = SlicedSprite({20, 20}, panelRadius, [](Painter& painter) {
        // Strongest at the top and fading downwards, as if lit from above. The deeper inset makes
        // room for the width of the line.
        painter.Stroke(Rounded(painter.Size(), panelRadius, 0.7f), 0.9f,
                       Ink::Linear({0, 0}, Color::white, {0, 20}, Color::white.WithAlpha(0.4f)));
    });
    return sprite;
}

const SpritePtr& ButtonShape() {
    static const SpritePtr sprite = SlicedSprite({20, 36}, 9, [](Painter& painter) {
        constexpr float lip = 2.5f;
        // The dark shape must come first. The lighter face drawn over it is 2.5 units shorter,
        // which leaves a dark lip showing along the bottom.
        painter.Fill(Rounded(painter.Size(), panelRadius), Color::white.Shaded(0.55f));
        painter.Fill(Rounded(painter.Size() - Vec2{0, lip}, panelRadius),
                     Ink::Linear({0, 2}, Color::white, {0, 34}, Color::white.Shaded(0.8f)));
    });
    return sprite;
}

const SpritePtr& DiscShape() {
    // A radius of 31.3 in a half width of 32 leaves 0.7 free for the smooth edge.
    static const SpritePtr sprite = PaintedSprite({64, 64}, 2, [](Painter& painter) { painter.Fill("O 32 32 31.3"); });
    return sprite;
}

const SpritePtr& RingShape() {
    static const SpritePtr sprite =
        PaintedSprite({64, 64}, 3, [](Painter& painter) { painter.Stroke("O 32 32 29", 5); });
    return sprite;
}

const SpritePtr& FadeShape() {
    static const SpritePtr sprite = PaintedSprite({4, 128}, 1, [](Painter& painter) {
        // Fills the sprite to its edges, without the inset of the other shapes, as a fade should
        // have no outline. It is opaque at the top and clear at the bottom.
        painter.Fill(Path::Rectangle({}, painter.Size()),
                     Ink([](Vec2 point) { return Color::white.WithAlpha(SmoothStep(1, 0, point.y / 128)); }));
    });
    return sprite;
}

}  // namespace corvadine::content::theme
