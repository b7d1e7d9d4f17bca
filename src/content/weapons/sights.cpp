/*
 * Paints the aiming marks as sprites and puts them on the first-person canvas. BuildSights is the
 * way in: it makes one filling rectangle, adds the crosshair, scope, dot and hit marker to it in
 * that order, and hands each image to the player's ShootingController. The sprites are kept in
 * statics, so later calls share those painted by the first.
 */
#include "content/kit/painter.h"
#include "content/kit/widgets.h"
#include "content/scenes/city_scene.h"
#include "content/weapons/combat.h"
#include "player/weapons/shooting_controller.h"

namespace corvadine::content {
namespace {

constexpr Color rim{0, 0, 0, 0.55f};
constexpr Color tube{0.01f, 0.01f, 0.015f};

/// Four white strokes with a dark rim, between two distances from the middle of a 40-unit square.
SpritePtr Ticks(float inner, float outer, float turnDegrees) {
    return PaintedSprite({40, 40}, 4, [=](Painter& painter) {
        Path ticks;
        for (float quarter : {0.f, 90.f, 180.f, 270.f}) {
            ticks += Path::Line({{20, 20 - inner}, {20, 20 - outer}}).Turned(quarter + turnDegrees, {20, 20});
        }
        // The wider dark stroke goes first; the white one then leaves (3.2 - 1.7) / 2 = 0.75 units
        // of it showing along each side. The other way round would bury the white.
        painter.Stroke(ticks, 3.2f, rim);
        painter.Stroke(ticks, 1.7f);
    });
}

SpritePtr Dot() {
    return PaintedSprite(
        {8, 8}, 4, [](Painter& painter) { painter.FillOutlined(Path::Circle({4, 4}, 2.4f), Color::white, 1, rim); });
}

/// Black but for a round lens with its reticle.
SpritePtr Lens() {
    return PaintedSprite({100, 100}, 9, [](Painter& painter) {
        constexpr Vec2 middle{50, 50};
        painter.Fill(
            Path::Rectangle({}, {100, 100}), Ink([](Vec2 point) {
                const float radius = Distance(point, Vec2{50, 50});
                // Relies on InverseLerp stopping at 0 and 1. It is clear up to radius 34 and then
                // slowly dims: at 40.5, halfway to 47, alpha is 0.5 * 0.25 = 0.125. The second
                // term goes to opaque between 46.8 and 47.1, which softens the edge of the lens.
                return tube.WithAlpha(0.5f * Square(InverseLerp(34, 47, radius)) + InverseLerp(46.8f, 47.1f, radius));
            }));
        for (float quarter : {0.f, 90.f, 180.f, 270.f}) {
            painter.Stroke(Path::Line({{50, 0}, {50, 26}}).Turned(quarter, middle), 0.9f, tube);
            painter.Stroke(Path::Line({{50, 26}, {50, 48.6f}}).Turned(quarter, middle), 0.2f, tube);
            for (float y : {32.f, 38.f, 44.f}) {
                painter.Stroke(Path::Line({{49, y}, {51, y}}).Turned(quarter, middle), 0.2f, tube);
            }
        }
    });
}

/// The lens is square and about as tall as the screen; four plates black out what lies around it.
Image& AddScope(UiRect& sights) {
    static const SpritePtr lens = Lens();
    constexpr float side = 400;
    constexpr float far = 3000;
    Image& scope = AddImage(sights, "ScopeView", Place::Centered({side, side}), lens);
    for (Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // A plate's centre lies (400 + 3000) / 2 - 2 = 1698 out, so its near edge is at 198 and
        // overlaps the lens by 2 units, leaving no seam.
        AsTrimming(AddImage(scope, "Tube", Place::Centered({far, far}, way * ((side + far) / 2 - 2)), nullptr, tube));
    }
    scope.SetEnabled(false);
    return scope;
}

}  // namespace

void BuildSights(const CityScene& city) {
    static const SpritePtr dot = Dot();
    static const SpritePtr crosshair = Ticks(8, 16, 0);
    static const SpritePtr hitMarker = Ticks(9, 17, 45);
    UiRect& sights =
        AddRect(city.controller.CanvasTransform(PlayerController::CanvasType::FirstPerson), "Sights", Place::Filling());
    sights.object().SetSiblingIndex(0);

    // The player must already carry a ShootingController, since the result is dereferenced at
    // once.
    ShootingController& shooting = *city.player.Get<ShootingController>();
    shooting.crosshair = AddImage(sights, "Crosshair", Place::Centered({28, 28}), crosshair);
    shooting.scopeBig = AddScope(sights);
    shooting.theDot = AddImage(sights, "Dot", Place::Centered({5, 5}), dot);
    shooting.crosshit = AddImage(sights, "HitMarker", Place::Centered({38, 38}), hitMarker);
}

}  // namespace corvadine::content
