/*
 * Builds the gun or grenade that a character other than the player carries, and works out in
 * advance the poses through which his arms will move it. AddCarriedWeapon fills in the index, the
 * kind flags, the damage and the sounds, then hands over to RecordMoves, which reads those flags
 * to decide which moves the weapon needs. Weapon poses are relative to the chest joint and resting
 * hand poses are relative to the weapon, so multiplying the two gives a hand's place from the
 * chest. The left hand's resting pose must be stored before the reload, kick or throw is recorded,
 * because these start from it or return to it.
 */
#include "content/weapons/carried_weapons.h"

#include "content/kit/materials.h"
#include "content/weapons/arsenal.h"
#include "content/weapons/shot_effects.h"
#include "content/weapons/weapon_sounds.h"
#include "content/weapons/weapon_timing.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/character/ik_controller.h"
#include "player/character/low_weapon_info.h"

namespace corvadine::content {
namespace {

using Kind = WeaponDesign::Kind;
using enum LowWeaponInfo::PoseSlot;

/// An AI's bullet does this share of the harm that the player's does. It is small because they come five at a time and
/// never miss across a room; an automatic's is smaller still, for its long bursts.
constexpr float aiDamageShare = 0.2f;
constexpr float aiAutomaticDamageShare = 0.14f;
constexpr float seenWithinMetres = 60;
constexpr float flashScale = 2;
/// An arm reaches no further along a gun than this many metres from its grip.
constexpr float furthestForegrip = 0.21f;

Pose At(Vec3 position, Vec3 degrees = {}) {
    return {position, Quat::Euler(degrees)};
}

/// How a weapon is held, from the chest joint.
struct Carriage {
    // RecordPoses also uses this for the slots that have no pose of their own.
    Pose lowered;
    Pose aimed;
    Pose running;
    Pose reloading;
};

// Grenades are tested first, then handguns, and whatever is left is held as a long gun. A positive
// first angle points the muzzle down, as in the 48 of a lowered handgun, and a negative one points
// it up. The aimed poses suit an upright chest; RecordMoves corrects them for the bow.
Carriage CarriageOf(const WeaponDesign& design) {
    if (design.kind == Kind::Grenade) {
        return {At({0.15f, 0.03f, 0.3f}), At({0.16f, 0.2f, 0.3f}), At({0.15f, 0.08f, 0.28f}), At({0.15f, 0.1f, 0.3f})};
    }
    if (design.IsHandgun()) {
        return {At({0.03f, -0.06f, 0.33f}, {48, -8, 0}), At({0.04f, 0.39f, 0.55f}),
                At({0.07f, 0.2f, 0.3f}, {-50, -15, 0}), At({0.07f, 0.18f, 0.34f}, {-25, -25, -20})};
    }
    return {At({0.11f, 0.03f, 0.26f}, {24, -48, 0}), At({0.125f, 0.31f, 0.33f}),
            At({0.13f, 0.07f, 0.24f}, {-22, -66, 0}), At({0.13f, 0.14f, 0.28f}, {-14, -32, -20})};
}

/// A hand bone points down at rest; these turn it to point along the weapon.
Pose RightWrist() {
    return At({0.026f, -0.012f, -0.085f}, {-90, 0, 0});
}

/// The palm cups `point` from below.
Pose LeftWristUnder(Vec3 point) {
    // The right-hand turn applies first: it lays the hand bone along the weapon, and the other
    // then rolls the palm under it.
    return {point + Vec3{-0.055f, -0.05f, -0.06f}, Quat::Euler(-15, 40, 60) * Quat::Euler(-90, 0, 0)};
}

// Only long guns use their own foregrip. One at z = 0.35 is pulled back to 0.21, which puts the
// wrist at 0.21 - 0.06 = 0.15.
Pose LeftWrist(const WeaponDesign& design, const WeaponParts& parts) {
    if (design.kind == Kind::Grenade) return At({-0.24f, -0.06f, -0.09f}, {-90, 35, 0});
    if (design.IsHandgun()) return At({-0.045f, -0.035f, -0.07f}, {-90, 12, 0});
    return LeftWristUnder(parts.foregrip.WithZ(std::min(parts.foregrip.z, furthestForegrip)));
}

void RecordPoses(LowWeaponInfo& weapon, const Carriage& carriage) {
    // The fill has to come first, since the lines below overwrite the slots that differ.
    weapon.weaponIKInfo.fill(carriage.lowered);
    for (auto slot : {IdleAiming, WalkingAiming, JoggingAiming, CrouchingAiming, CrouchWalkingAiming}) {
        weapon.weaponIKInfo[slot] = carriage.aimed;
    }
    weapon.weaponIKInfo[Running] = carriage.running;
    weapon.reloadWeapInfo = {carriage.reloading, 0.25f};
}

// With a magazine the hand pulls it down, goes to the belt and brings the next one up. The shares
// add up to 0.87, so a reload of 2 s has the hand back on the gun after 1.74 s. A shotgun's steps
// begin at the belt, end with a pump and do not depend on `seconds`: they take 1.15 s plus twice
// cycleSeconds.
void RecordReload(LowWeaponInfo& weapon, const WeaponParts& parts, float seconds) {
    const Pose holding = weapon.handIKInfo[1];
    const Pose atMagazine = LeftWristUnder(parts.magazineGrip);
    // This is 12 cm from the magazine along the way it slides out, which for one inside a grip
    // follows the lean of the handle. It relies on magazineWay having unit length.
    const Pose below = LeftWristUnder(parts.magazineGrip + parts.magazineWay * 0.12f);
    const Pose atBelt = LeftWristUnder({-0.22f, -0.26f, 0.02f});
    if (weapon.shotgun) {
        // A negative travel moves the hand backwards: -0.04 pulls it 4 cm towards the shooter.
        const Pose pumped{holding.position + Vec3::forward * parts.actionTravel, holding.rotation};
        weapon.reloadHandSteps = {{atBelt, 0.3f},   {below, 0.25f},         {atMagazine, 0.15f},    {below, 0.2f},
                                  {holding, 0.25f}, {pumped, cycleSeconds}, {holding, cycleSeconds}};
        return;
    }
    weapon.reloadHandSteps = {{atMagazine, 0.12f * seconds}, {below, 0.12f * seconds},      {atBelt, 0.15f * seconds},
                              {below, 0.15f * seconds},      {atMagazine, 0.08f * seconds}, {holding, 0.25f * seconds}};
}

void RecordKick(LowWeaponInfo& weapon, Pose aimed, float recoil) {
    // Multiplying on the right applies the kick in the weapon's own axes, so it runs back along
    // the barrel whatever the aim. A recoil of 2 gives 0.025 + 0.004 = 0.029 m back and 2 + 1.8 =
    // 3.8 degrees of muzzle rise.
    const Pose kicked = aimed * At({0, 0.004f, -0.025f - 0.002f * recoil}, {-2 - 0.9f * recoil, 0, 0});
    // The left hand is derived from the same weapon pose in both steps, so it stays on the gun as
    // it jumps and settles.
    weapon.fireAnimSteps = {{kicked, kicked * weapon.handIKInfo[1], 0.03f},
                            {aimed, aimed * weapon.handIKInfo[1], 0.06f}};
}

// The free hand leaves the weapon here, so `pointing` and `tucked` are measured from the chest
// like the weapon poses. The last step brings both hands back to the aimed hold. The six steps
// take 0.65 s in all.
void RecordThrow(LowWeaponInfo& weapon, Pose held) {
    const Pose pointing = At({-0.2f, 0.36f, 0.45f}, {-90, 0, 0});
    const Pose tucked = At({-0.27f, 0, 0.12f}, {-60, 0, 0});
    // The wind-up is short: after his last grenade a thrower is reported empty-handed a third of a second later.
    weapon.fireAnimSteps = {{At({0.33f, 0.46f, 0}, {-70, 0, 0}), pointing, 0.06f},
                            {At({0.32f, 0.6f, -0.18f}, {-120, 0, 0}), pointing, 0.06f},
                            {At({0.2f, 0.64f, 0.38f}, {-40, 0, 0}), tucked, 0.06f},
                            {At({0.1f, 0.3f, 0.55f}, {10, 0, 0}), tucked, 0.08f},
                            {At({0.04f, 0, 0.36f}, {40, 0, 0}), tucked, 0.14f},
                            {held, held * weapon.handIKInfo[1], 0.25f}};
}

void RecordMoves(LowWeaponInfo& weapon, float bow) {
    const WeaponDesign& design = DesignOf(weapon.wid);
    const WeaponParts& parts = PartsOf(weapon.wid);
    constexpr Vec3 shoulders{0, 0.32f, 0};
    Carriage carriage = CarriageOf(design);
    // Turns the aimed pose upwards about the shoulders to cancel the bow of the chest. With a bow
    // of 10 degrees, a handgun at height 0.39 and 0.55 ahead moves to about 0.48 and 0.53. The
    // kick and the throw below use the corrected pose too.
    carriage.aimed = At(shoulders, {-bow, 0, 0}) * At(-shoulders) * carriage.aimed;

    weapon.handIKInfo = {RightWrist(), LeftWrist(design, parts)};
    RecordPoses(weapon, carriage);
    // A grenade has neither a reload nor a kick, so it stops here.
    if (weapon.grenade) return RecordThrow(weapon, carriage.aimed);
    RecordReload(weapon, parts, ReloadSeconds(weapon.wid));
    if (weapon.customFireAnimation) RecordKick(weapon, carriage.aimed, design.recoil);
}

}  // namespace

LowWeaponInfo& AddCarriedWeapon(Object& holder, IKController& ik, int weaponIndex, float bow) {
    const WeaponDesign& design = DesignOf(weaponIndex);
    const MPWeaponInfo& numbers = MPWeaponsData::weapons[weaponIndex];
    Object& object = holder.AddChild(std::string(design.name));
    object.SetActive(false);
    object.Add<AudioSource>().Positional(4, 180);

    LowWeaponInfo& weapon = object.Add<LowWeaponInfo>();
    weapon.wid = weaponIndex;
    weapon.ikController = ik;
    // The weapon is drawn as a single mesh, so its magazine stays in place while the hand acts out
    // the reload.
    weapon.weapRenderer = object.Add<MeshRenderer>(PartsOf(weaponIndex).whole, SolidMaterial());
    weapon.weapRenderer->maxDistance = seenWithinMetres;
    weapon.automatic = design.kind == Kind::Automatic;
    weapon.shotgun = design.kind == Kind::Shotgun;
    weapon.grenade = design.kind == Kind::Grenade;
    // The heavy guns rock his whole body instead.
    weapon.customFireAnimation = weapon.automatic || design.IsHandgun();
    weapon.id = weapon.grenade ? LowWeaponInfo::Thrown : LowWeaponInfo::Firearm;
    weapon.fireRate = numbers.fireRate;
    // Damage of 50 in the table becomes 7 for an automatic and 10 for anything else.
    weapon.damage = numbers.damage * (weapon.automatic ? aiAutomaticDamageShare : aiDamageShare);

    const WeaponSounds& sounds = SoundsOf(weaponIndex);
    // Taking the last entry needs at least one shot sound. The reload sounds below are the first
    // and last of their list, so a list of one gives the same sound twice.
    weapon.fireSound = sounds.shots.back();
    if (!weapon.grenade) {
        weapon.muzzleFlash = AddMuzzleFlash(object, weaponIndex, flashScale);
        weapon.reloadSound = sounds.reloads.front();
        weapon.reloadSound2 = sounds.reloads.back();
    }
    // It must come after the index and the kind flags are set, because it reads them from the
    // weapon.
    RecordMoves(weapon, bow);
    return weapon;
}

}  // namespace corvadine::content
