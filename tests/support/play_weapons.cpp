/*
 * Arms the player, draws weapons through the menu, and shoots by holding the fire button down.
 * Kill ties the parts together: it aims again each time its wait asks, and moves the player to a
 * place from FiringPositionFor when the target has been out of sight too long. Sight is judged by
 * CanSee in both cases, from the camera or from the place proposed.
 */
#include "content/weapons/weapon_models.h"
#include "core/layers.h"
#include "platform/physics/casts.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "player/player_position.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/weaps_manager.h"
#include "support/play.h"

namespace corvadine {
namespace {

/// What the player's body cannot stand in, nor see through.
constexpr LayerMask roomLayers = defaultCastLayers & ~MaskOf(Layer::CameraObstacle);

}  // namespace

std::optional<Vec3> Play::FiringPositionFor(const CharacterInfo& target) {
    // Tries twelve directions at 3 metres, then the same twelve closer in. The result is where the
    // body's centre would be, not the feet.
    for (float metres : {3.f, 1.2f}) {
        for (float yaw = 0; yaw < 360; yaw += 30) {
            const Vec3 centre =
                target.position() + Quat::Yaw(yaw) * Vec3{0, PlayerPosition::centreHeight + 0.1f, metres};
            // There must be room for the body, and no wall between the target and the place.
            // CanSee then also rules out anything else in the line of fire, such as another
            // character.
            const bool free = OverlapSphere(centre, 0.5f, roomLayers, Triggers::Ignore).empty() &&
                              !CastLine(MiddleOf(target), centre, roomLayers, Triggers::Ignore);
            if (free && CanSee(centre, target)) return centre;
        }
    }
    return std::nullopt;
}

Vec3 Play::MiddleOf(const CharacterInfo& character) {
    return character.charCollider->WorldBounds().Center();
}

bool Play::CanSee(Vec3 eye, const CharacterInfo& target) {
    const auto hit =
        CastLine(eye, MiddleOf(target), ~MaskOf(Layer::VehicleColliderFC, Layer::CameraObstacle), Triggers::Ignore);
    // The first thing hit has to be the target itself, so a line that hits nothing counts as not
    // seeing it.
    return hit && &hit->object() == &target.object();
}

WeaponInfo& Play::Weapon(int index) {
    return *Weapons().playerWeapons->GetWeapon(index);
}

void Play::GiveWeapon(int index, int rounds) {
    Weapon(index).available = true;
    Weapon(index).Stow(rounds);
}

void Play::GiveItem(SpecialItem item, int count) {
    Weapons().playerWeapons->Set(item, count);
}

void Play::DrawWeapon(int index) {
    WaitUntil("his hands to be free", [] { return !Weapons().changingWeapon; }, 6);
    if (!Weapons().IsWeapsMenuVisible()) TapKey(Key::Q);
    Tap(fmt::format("Strip/{}", index == WeaponIndex::bareHands ? "Hands" : content::WeaponName(index)));
    // The player's body is switched off in a vehicle, and only draws what he picks when he gets out.
    const auto ready = [index] {
        return Weapons().CurrentIndex() == index && (index == 0 || Controller().IsInVehicle() || Weapons().CanShoot());
    };
    WaitUntil("the weapon", ready, 6);
}

void Play::AimAt(const CharacterInfo& target) {
    Face(MiddleOf(target));
}

void Play::Fire(int rounds) {
    const WeaponInfo& weapon = *Weapons().CurrentWeapon();
    // Magazine and reserve are counted together, as a reload only shifts rounds between them. With
    // 5 and 30, firing 3 means waiting until 32 or fewer are left.
    const int left = weapon.ammo + weapon.totalAmmo - rounds;
    const Finger trigger = Press("Fire");
    WaitUntil(
        "the shots", [&] { return weapon.ammo + weapon.totalAmmo <= left; }, 10 + 3.f * static_cast<float>(rounds));
    Lift(trigger);
}

void Play::Kill(CharacterInfo& target) {
    constexpr float patienceSeconds = 1;
    constexpr float furthestShot = 40;
    // The target may be destroyed while it is being shot at, so from here on it is reached through
    // this reference, which is checked first.
    const Ref<CharacterInfo> victim = target;
    float lastSeen = Time::Now();
    // Serves as the condition of the wait below: it keeps the aim on the victim as a side effect,
    // and is true once there is nobody left to shoot.
    const auto keepAiming = [&] {
        if (!victim || !victim->IsAlive()) return true;
        const Vec3 eye = Weapons().weapsCamera->position();
        if (Distance(eye, victim->position()) < furthestShot && CanSee(eye, *victim)) lastSeen = Time::Now();
        if (Time::Now() - lastSeen > patienceSeconds) {
            if (const auto place = FiringPositionFor(*victim))
                Game().playerPosition->SetPlayerPosition(*place, {}, true, false);
            // Starts the second anew even if no place was found, so the search is not repeated on
            // every frame.
            lastSeen = Time::Now();
        }
        AimAt(*victim);
        return false;
    };
    // Aims before the trigger is pulled, and spares the shot if the victim is already dead.
    if (keepAiming()) return;
    const Finger trigger = Press("Fire");
    WaitUntil(fmt::format("the death of {}", target.object().Path()), keepAiming, 45);
    Lift(trigger);
}

}  // namespace corvadine
