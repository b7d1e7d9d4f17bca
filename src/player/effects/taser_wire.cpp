/*
 * Draws a straight line whose tip flies from start to end, then lowers its near end while it
 * fades. The line's enabled flag marks the wire as taken until the routine ends.
 */
#include "player/effects/taser_wire.h"

#include "platform/render/line_renderer.h"
#include "platform/scene/time.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {
namespace {

constexpr Color copper = Color::Bytes(160, 100, 40);
constexpr float fadeSeconds = 1;
/// Metres a second.
constexpr float sagSpeed = 0.5f;

}  // namespace

bool TaserWire::IsFree() const {
    return !lineRenderer->IsEnabled();
}

void TaserWire::Deploy(Vec3 start, Vec3 end) {
    // Drawn before it is shown, so the points of the last flight do not appear.
    Draw(start, start, 1);
    lineRenderer->SetEnabled(true);
    Run(Fly(start, end));
}

Routine TaserWire::Fly(Vec3 start, Vec3 end) {
    // With a wireSpeed of 2 and a reach of 10, the tip flies 20 metres a second.
    const float speed = wireSpeed * PlayerWeapons::Instance()->GetWeapon(WeaponIndex::taser)->reachDistance;
    for (Vec3 tip = start; tip != end;) {
        tip = MoveTowards(tip, end, speed * Time::Delta());
        Draw(start, tip, 1);
        co_await NextFrame();
    }
    for (float time = 0; time < fadeSeconds; time += Time::Delta()) {
        Draw(start + Vec3::down * (sagSpeed * time), end, 1 - time / fadeSeconds);
        co_await NextFrame();
    }
    lineRenderer->SetEnabled(false);
}

void TaserWire::Draw(Vec3 from, Vec3 to, float opacity) {
    lineRenderer->points = {from, to};
    lineRenderer->startColor = lineRenderer->endColor = copper.WithAlpha(opacity);
}

}  // namespace corvadine
