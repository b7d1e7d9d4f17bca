/*
 * Puts together one of the player's weapons: its record of numbers, sounds and controllers, and
 * its model in the scene. AddHeldWeapon merges the WeaponDesign with the entry of MPWeaponsData
 * under the same index. AddModel then reads that half-filled record, builds the hidden model and
 * stores references to it in the record. The record therefore has to have its index and its kind
 * flags before AddModel runs.
 */
#include "content/weapons/held_weapons.h"

#include "content/kit/materials.h"
#include "content/weapons/arsenal.h"
#include "content/weapons/shot_effects.h"
#include "content/weapons/weapon_clips.h"
#include "content/weapons/weapon_shapes.h"
#include "content/weapons/weapon_sounds.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace corvadine::content {
namespace {

using Kind = WeaponDesign::Kind;
using ProjectileType = WeaponInfo::ProjectileType;

/// Degrees.
constexpr float fieldOfView = 52;

/// Metres.
float ReachOf(Kind kind) {
    // A kind without a case of its own, such as Automatic or Launcher, gets 150.
    switch (kind) {
    case Kind::Taser: return 18;
    case Kind::Shotgun: return 60;
    case Kind::Rifle: return 400;
    default: return 150;
    }
}

Object& AddPart(Object& parent, std::string name, MeshPtr mesh) {
    Object& part = parent.AddChild(std::move(name));
    // Without a mesh the object is still made, just with nothing to draw, so it can serve as a
    // bone.
    if (mesh) part.Add<MeshRenderer>(std::move(mesh), SolidMaterial());
    return part;
}

void AddModel(Object& container, WeaponInfo& weapon) {
    const WeaponParts& parts = PartsOf(weapon.weapIndex);
    Object& model = container.AddChild(std::string(DesignOf(weapon.weapIndex).name));
    model.SetActive(false);
    Object& body = AddPart(model, "Body", parts.body);
    // Shotguns alone have a round to show here. The others get an empty object, which gives each
    // model the same four bones.
    Object& looseRound = AddPart(body, "LooseRound", weapon.isShotgun ? ShotgunShell() : nullptr);
    looseRound.SetActive(false);

    Animator& animator = model.Add<Animator>();
    // Elements of a braced list are evaluated from left to right, so the magazine is added to the
    // body before the action.
    animator.SetBones(
        {body, AddPart(body, "Magazine", parts.magazine), AddPart(body, "Action", parts.action), looseRound});
    animator.SetController(ControllersOf(weapon.weapIndex).weapon);

    weapon.weapon = model;
    weapon.magBullets = looseRound;
    // Grenades have no muzzle, and their `muzzleFlash` keeps its default. The flash hangs from the
    // body and so moves with it.
    if (!weapon.isGrenade) weapon.muzzleFlash = AddMuzzleFlash(body, weapon.weapIndex);
}

}  // namespace

WeaponInfo AddHeldWeapon(Object& container, int weaponIndex) {
    const WeaponDesign& design = DesignOf(weaponIndex);
    // Ammunition, rate and damage come from this table and the rest from the design. The index
    // goes in unchecked by this function, so it must be a valid one.
    const MPWeaponInfo& numbers = MPWeaponsData::weapons[weaponIndex];
    WeaponInfo weapon{
        .weapIndex = weaponIndex,
        .sortIndex = design.sortIndex,
        .hController = ControllersOf(weaponIndex).hands,
        .projectileType = design.kind == Kind::Taser      ? ProjectileType::TaserWire
                          : design.kind == Kind::Launcher ? ProjectileType::GunGrenade
                                                          : ProjectileType::None,
        .maxAmmo = numbers.magAmmo,
        .fireRate = numbers.fireRate,
        .damage = numbers.damage,
        .recoil = design.recoil,
        .reachDistance = ReachOf(design.kind),
        .cameraFOV = fieldOfView,
        .isShotgun = design.kind == Kind::Shotgun,
        .isTaser = design.kind == Kind::Taser,
        .isGrenadeGun = design.kind == Kind::Launcher,
        .isGrenade = design.kind == Kind::Grenade,
        .singleShot = design.kind != Kind::Automatic,
        .automatic = design.kind == Kind::Automatic,
        .shotSounds = SoundsOf(weaponIndex).shots,
        .reloadSounds = SoundsOf(weaponIndex).reloads,
    };
    // Fills in `weapon`, `magBullets` and, except for grenades, `muzzleFlash`.
    AddModel(container, weapon);
    return weapon;
}

}  // namespace corvadine::content
