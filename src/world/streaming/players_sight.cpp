#include "world/streaming/players_sight.h"

#include <algorithm>

#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/casts.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

/// Metres above the centre of the player's body.
constexpr float eyeHeight = 0.7f;
/// A line goes on past so many other things before it counts as clear.
constexpr int thingsLookedPast = 4;
constexpr float lookPast = 0.05f;

/// Walls of every kind count, and street furniture does not: far away, a lamp post may cover a whole car from one eye
/// and not from a step aside.
bool MeetsABuilding(Vec3 from, Vec3 to) {
    for (int looked = 0; looked < thingsLookedPast; ++looked) {
        const std::optional<CastHit> hit = CastLine(from, to, MaskOf(Layer::Default), Triggers::Ignore);
        if (!hit) return false;
        if (!hit->HasTag(Tag::StreetProps)) return true;
        from = hit->point + Normalized(to - from) * lookPast;
    }
    return false;
}

}  // namespace

// Buildings have colliders only near the player, so one far away hides nothing here: what stands behind it counts as
// seen, which keeps it a little longer than needed and never takes it away in view.
bool IsInPlayersSight(Pose thing, std::span<const Vec3> outline) {
    const Vec3 eye = PlayerPosition::Instance()->position() + Vec3::up * eyeHeight;
    return std::ranges::any_of(outline, [&](Vec3 point) { return !MeetsABuilding(eye, thing.ToWorld(point)); });
}

}  // namespace corvadine
