/*
 * Works out where the hands, the weapon and its moving pieces are at a given phase of a move. The
 * moves change no state: they work from the weapon's parts and a rest pose fixed at construction,
 * easing between keyed poses and adding short pulses. Where one move takes over from another, both
 * use the same pose, as with DrawnBack. The named phases of a magazine change also time its
 * sounds.
 */
#include "content/weapons/weapon_moves.h"

#include "content/weapons/weapon_timing.h"
#include "platform/animation/animation_clip.h"

namespace corvadine::content {
namespace {

using Kind = WeaponDesign::Kind;

template <class T>
struct Key {
    float phase;
    T value;
};

/// Eases from key to key, and holds before the first and after the last.
template <class T>
T Eased(float phase, std::initializer_list<Key<T>> keys) {
    // The list must not be empty and its phases must ascend. Before the first key, both ends of
    // the blend are that key. Between keys at 0 and 0.16, phase 0.04 is a quarter of the way,
    // which SmoothStep turns into 0.156.
    const Key<T>* before = keys.begin();
    for (const Key<T>& key : keys) {
        if (phase < key.phase) {
            return Lerp(before->value, key.value, SmoothStep(0, 1, InverseLerp(before->phase, key.phase, phase)));
        }
        before = &key;
    }
    return before->value;
}

/// Rises from 0 to 1 and falls back.
float Pulse(float phase, float start, float peak, float end) {
    return Eased<float>(phase, {{start, 0}, {peak, 1}, {end, 0}});
}

Pose At(Vec3 position, Vec3 degrees = {}) {
    return {position, Quat::Euler(degrees)};
}

/// Moved in the eye's frame and turned in its own.
Pose Nudged(Pose pose, Vec3 shift, Vec3 degrees = {}) {
    return {pose.position + shift, pose.rotation * Quat::Euler(degrees)};
}

/// The left hand, palm up under something that lies along the weapon.
Pose Cupping(Vec3 point) {
    return {point, Quat::LookRotation({0.85f, 0.5f, 0.25f}, {-0.25f, 0, 1})};
}

/// The left hand round something upright.
Pose Grasping(Vec3 point) {
    return At(point, {-15, 30, 0});
}

/// Where the left hand goes for ammunition, well out of sight.
constexpr Vec3 belt{-0.05f, -0.36f, -0.1f};

Handling RestOf(const WeaponDesign& design, const WeaponParts& parts) {
    if (design.kind == Kind::Grenade) return {At({0.13f, -0.125f, 0.44f}, {-5, -5, 10}), Grasping({-0.3f, -0.25f, 0})};
    if (design.IsHandgun()) {
        return {At({0.125f, -0.14f, 0.48f}, {-1, -5, 0}), At({-0.003f, -0.038f, 0.01f}, {20, 16, 0})};
    }
    const float lower = design.kind == Kind::Rifle || design.kind == Kind::Launcher ? 0.015f : 0;
    // The shorter the gun, the further out it is held.
    const float reach = Lerp(0.48f, 0.42f, InverseLerp(0.25f, 0.45f, parts.muzzle.z));
    // For the reach, a muzzle at 0.35 is halfway between 0.25 and 0.45, which gives 0.45.
    return {At({0.15f, -0.18f - lower, reach}, {-1, -3.5f, 0}), Cupping(parts.foregrip)};
}

}  // namespace

// The rest pose is computed from design and parts, so it must stay declared after them. Those two
// are references: what DesignOf and PartsOf return has to outlive this object.
WeaponMoves::WeaponMoves(int weaponIndex)
    : design(DesignOf(weaponIndex)), parts(PartsOf(weaponIndex)), rest(RestOf(design, parts)) {}

float WeaponMoves::FireSeconds() const {
    // Long enough for Fire to close the action, at cycleDelay + 0.08 + cycleSeconds, provided that
    // cycleSeconds is at least 0.04. For other kinds, a recoil of 5 gives 0.14 + 0.1 = 0.24 s.
    if (design.kind == Kind::Shotgun || design.kind == Kind::Rifle) return cycleDelay + 3 * cycleSeconds;
    return 0.14f + 0.02f * design.recoil;
}

Handling WeaponMoves::Rest(float) const {
    return rest;
}

// Adds to a handling that is already filled in, so callers set the weapon and the left hand first.
// On a shotgun the hand slides by the same actionTravel as the action bone and so stays on the
// pump.
void WeaponMoves::WorkAction(Handling& handling, float drawn) const {
    handling.action = drawn;
    handling.weapon = Nudged(handling.weapon, Vec3{0, -0.006f, -0.012f} * drawn, Vec3{-2.5f, 0, -5} * drawn);
    if (design.kind == Kind::Shotgun) handling.leftHand.position.z += parts.actionTravel * drawn;
}

Handling WeaponMoves::Fire(float phase) const {
    constexpr float kickPeak = 0.035f;
    const float seconds = phase * FireSeconds();
    const float kick = Pulse(seconds, 0, kickPeak, std::min(FireSeconds(), 0.45f));
    // A handgun with a recoil of 2 climbs 3.4 degrees and comes back 0.014 + 0.006 = 0.02 m at the
    // peak.
    const float climb = design.recoil * (design.IsHandgun() ? 1.7f : 0.55f);

    Handling handling = rest;
    handling.weapon = Nudged(rest.weapon, Vec3{0, 0.0006f * climb, -0.014f - 0.003f * design.recoil} * kick,
                             Vec3{-climb, 0, -0.2f * climb} * kick);
    if (design.kind == Kind::Shotgun || design.kind == Kind::Rifle) {
        WorkAction(handling, Pulse(seconds, cycleDelay - 0.08f, cycleDelay + 0.08f, cycleDelay + 0.08f + cycleSeconds));
    } else {
        handling.action = Pulse(seconds, 0, kickPeak, 0.1f);
    }
    return handling;
}

/// Raised and rolled so that its underside shows.
Pose WeaponMoves::Tilted() const {
    if (design.IsHandgun()) return Nudged(rest.weapon, {-0.02f, 0.07f, 0.02f}, {-24, -22, -32});
    return Nudged(rest.weapon, {0, 0.05f, 0.04f}, {-13, -24, -38});
}

Handling WeaponMoves::ChangeMagazine(float phase) const {
    const Vec3 clear = parts.magazineWay * 0.11f;
    // These keys ascend only while magazineIn lies at least 0.4 after magazineOut.
    const Vec3 magazine = Eased<Vec3>(phase, {{magazineOut, {}},
                                              {magazineOut + 0.08f, clear},
                                              {magazineOut + 0.2f, belt},
                                              {magazineIn - 0.2f, belt},
                                              {magazineIn - 0.07f, clear * 0.6f},
                                              {magazineIn, {}}});
    // The grip moves with the magazine, so the hand carries it from just before it comes out until
    // just after it is home.
    const Pose onMagazine = Grasping(parts.magazineGrip + magazine);
    const float seating = Pulse(phase, magazineIn - 0.03f, magazineIn + 0.005f, magazineIn + 0.08f);

    Handling handling{.magazine = magazine};
    handling.weapon = Eased<Pose>(phase, {{0, rest.weapon}, {0.16f, Tilted()}, {0.74f, Tilted()}, {1, rest.weapon}});
    handling.weapon = Nudged(handling.weapon, Vec3{0.006f, 0.012f, 0} * seating, {-3 * seating, 0, 0});
    handling.leftHand = Eased<Pose>(phase, {{0.03f, rest.leftHand},
                                            {magazineOut - 0.02f, onMagazine},
                                            {magazineIn + 0.05f, onMagazine},
                                            {0.9f, rest.leftHand}});
    WorkAction(handling, Pulse(phase, actionRacked - 0.07f, actionRacked - 0.01f, actionRacked + 0.05f));
    return handling;
}

Handling WeaponMoves::LoadShell(float phase) const {
    const auto under = [&](Vec3 offset) { return Cupping(parts.magazineGrip + offset); };
    const Pose away = under(belt * 0.7f);
    // The shell leaves the fingers at 0.62, where the hand is furthest in and the weapon's shove
    // peaks. By the end the weapon is back at Tilted and the hand at away, as at the start.
    return {
        .weapon = Nudged(Tilted(), {0, 0, 0.012f * Pulse(phase, 0.45f, 0.62f, 0.85f)}),
        .leftHand = Eased<Pose>(
            phase, {{0.05f, away}, {0.42f, under({0, -0.03f, -0.03f})}, {0.62f, under({0, 0.012f, 0.03f})}, {1, away}}),
        .holdsShell = phase < 0.62f};
}

Handling WeaponMoves::PumpAfterLoading(float phase) const {
    // Picks up at the moment the shell goes in. The weapon and the left hand are back at rest by
    // 0.55, before the action starts to move at 0.64, so the hand is on the pump in time.
    const Handling loading = LoadShell(0.62f);
    Handling handling{.weapon = Eased<Pose>(phase, {{0.1f, loading.weapon}, {0.55f, rest.weapon}}),
                      .leftHand = Eased<Pose>(phase, {{0.05f, loading.leftHand}, {0.5f, rest.leftHand}})};
    WorkAction(handling, Pulse(phase, 0.64f, 0.76f, 0.88f));
    return handling;
}

Pose WeaponMoves::DrawnBack() const {
    return At({0.21f, -0.03f, 0.36f}, {-42, -15, 18});
}

Handling WeaponMoves::WindUp(float phase) const {
    // The hand reaches the ring at 0.27 and the pull starts at 0.3; from then on both move by this
    // offset.
    const Vec3 pulled = Eased<Vec3>(phase, {{0.3f, {}}, {0.5f, {-0.12f, -0.02f, 0}}, {0.85f, {-0.5f, -0.3f, -0.3f}}});
    const Pose onRing = At(parts.magazineGrip + pulled + Vec3{-0.035f, -0.02f, -0.01f}, {-10, 65, 0});
    return {.weapon = Eased<Pose>(phase, {{0, rest.weapon},
                                          {0.3f, Nudged(rest.weapon, {-0.07f, 0.02f, 0})},
                                          {0.45f, Nudged(rest.weapon, {-0.05f, 0.02f, 0})},
                                          {1, DrawnBack()}}),
            .leftHand = Eased<Pose>(phase, {{0, rest.leftHand}, {0.27f, onRing}}),
            .magazine = pulled};
}

Handling WeaponMoves::Throw(float phase) const {
    constexpr float release = 0.25f;
    // Keeps the last offset of the pull, so the ring stays away during the throw.
    Handling handling = WindUp(1);
    // Must be set before the left hand, which is a fixed point seen from the eye, converted into
    // the frame of this moving weapon.
    handling.weapon = Eased<Pose>(phase, {{0, DrawnBack()},
                                          {release, At({0.11f, 0, 0.55f}, {5, -10, 0})},
                                          {1, At({0.04f, -0.42f, 0.42f}, {55, -20, 0})}});
    // The left hand stays down while the right one swings.
    handling.leftHand = {handling.weapon.ToLocal({-0.25f, -0.5f, 0.1f}), Inverse(handling.weapon.rotation)};
    handling.thrown = phase >= release;
    return handling;
}

}  // namespace corvadine::content
