/*
 * Slides the waves and bobs a large surface while the player is near enough, which is tested every
 * thirtieth frame. The wave offset comes from the time and not from the last offset, so it is the
 * same for surfaces that share the material.
 */
#include "world/sky/water_basic.h"

#include "platform/render/material.h"
#include "platform/scene/time.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

constexpr int framesBetweenRangeTests = 30;
/// In metres.
constexpr float smallWaterRange = 100;
constexpr float largeWaterRange = 600;
constexpr float secondsPerWaveUnit = 20;

}  // namespace

void WaterBasic::Validate(Wiring& wiring) const {
    wiring.Require(mat, "mat");
    wiring.Require(smallWater || object().Parent(), "parent");
}

bool WaterBasic::IsPlayerInRange() const {
    // Where there is no player, as behind the menu, the water is there to be looked at.
    const PlayerPosition* player = PlayerPosition::Instance();
    if (!player) return true;
    if (smallWater) return SqrDistance(position(), player->position()) <= Square(smallWaterRange);
    return SqrDistance(object().Parent()->position(), player->position()) <= Square(radius + largeWaterRange);
}

void WaterBasic::Update() {
    if (Time::FrameNumber() % framesBetweenRangeTests == 0) playerInRange = IsPlayerInRange();
    if (!playerInRange) return;

    const Vec4 speed = mat->GetVector("WaveSpeed");
    const float travel = Time::Now() / secondsPerWaveUnit * mat->GetFloat("_WaveScale");
    // A rate of 9 and a travel of 0.3 make 2.7, which wraps to 0.7.
    const auto offset = [travel](float rate) { return Repeat(rate * travel, 1); };
    mat->SetVector("_WaveOffset", {offset(speed.x), offset(speed.y), offset(speed.z), offset(speed.w)});
    // The sine is a step and not a height: the surface rises for about 3.1 seconds, then sinks for
    // as long.
    if (!smallWater) transform().Move(Vec3::up * (std::sin(Time::Now()) * moveSpeed));
}

}  // namespace corvadine
