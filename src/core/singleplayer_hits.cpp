/*
 * Turns the hits of the player's weapons and grenades into damage, blindness or tasering, and into
 * trouble with the police. The two grenade methods first write each hit's damage into the caller's
 * span, then pass it to OnPlayerShoot, which picks the effect by the target's tag. After the last
 * hit a robber's noticed attack sends out a single alert, which can start the wanted level.
 */
#include "core/game_manager.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "hud/status/stats_ui.h"
#include "platform/math/random.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "player/weapons/blast.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/target_hit_info.h"
#include "player/weapons/weaps_manager.h"
#include "world/ai/actors_manager.h"
#include "world/traffic/car_ai.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

/// Newton seconds with which a blast throws a body.
constexpr float weakestThrow = 150;
constexpr float strongestThrow = 260;
/// The player feels this share of his own grenade.
constexpr float ownBlastShare = 1.f / 3;

void FrightenDriver(Object& car, Object& player) {
    CarAI* driver = car.Get<CarAI>();
    if (driver && driver->IsEnabled() && driver->currentAIType == CarAI::CarAIType::TrafficCar && !driver->IsCopCar()) {
        driver->MakeRunFromPlayer(&player);
    }
}

// A character who may not be damaged drops out at once, so he is neither thrown nor a reason to
// call the squad.
void Hurt(Singleplayer& rules, CharacterInfo& character, float damage, Vec3 explosionPos) {
    if (!GameManager::Instance()->CanDamageCharacter(character)) return;
    if (character.isAI && explosionPos != Vec3::zero) {
        // The height difference is dropped, so the push is level: a blast 2 m below and 3 m to the
        // west throws due east. The force is stored before GiveDamage, to be in place if that
        // damage kills.
        const Vec3 away = Normalized((character.position() - explosionPos).WithY(0));
        character.explosionForce = away * Random("bodies").Range(weakestThrow, strongestThrow);
    }
    character.GiveDamage(damage, rules.Player, false);
    if (character.characterType == CharacterInfo::CharacterType::Robber) rules.AskForHelp(&character.object());
}

void AlertPolice(Singleplayer& rules, Vec3 point) {
    // An attack that hit nothing leaves the point at zero, and the alarm then spreads from the
    // player himself.
    if (point == Vec3::zero) point = rules.playerPosition->position();
    const int onFoot = ActorsManager::Instance()->AlertPeds(rules.Player, point, false);
    const int inCars = VehicleStreamer::Instance()->AlertCopCars(rules.Player, point, false);
    // Only a clean slate becomes level 1; a chase at level 2 or 3 keeps its level.
    if (rules.wantedLevel == 0 && onFoot + inCars > 0) rules.SetWantedLevel(1);
}

}  // namespace

void Singleplayer::OnPlayerShoot(std::span<const TargetHitInfo> hits, bool stun, Vec3 explosionPos) {
    // A grenade does what it does whichever weapon he has drawn since.
    const WeaponInfo* weapon = playerController->weapsManager->CurrentWeapon();
    const bool taser = !stun && explosionPos == Vec3::zero && weapon && weapon->isTaser;

    // Gunfire and blasts are noticed even when the list of hits is empty. A taser or a stun
    // grenade is noticed only once it reaches a character.
    bool noticed = !stun && !taser;
    Vec3 lastPoint;
    for (const TargetHitInfo& hit : hits) {
        // A null transform is also how the stun grenade strikes out a target that it doesn't
        // blind.
        if (!hit.transform) continue;
        lastPoint = hit.point;
        if (hit.transform->HasTag(Tag::Car)) {
            FrightenDriver(*hit.transform, playerPosition->object());
        } else if (hit.transform->HasTag(Tag::Player)) {
            stun ? StatsUI::Instance()->ShowBlindScreen(hit.damage)
                 : playerCharacterInfo->GiveDamage(hit.damage, nullptr, false);
        } else if (hit.transform->HasTag(Tag::Character)) {
            ShootingController::Instance()->ShowHitCrosshair();
            CharacterInfo* character = hit.transform->Get<CharacterInfo>();
            if (!character) continue;
            noticed = true;
            if (stun) {
                character->GetBlinded(hit.damage, Player);
            } else if (taser) {
                character->GetTasered(hit.damage, Player);
            } else {
                Hurt(*this, *character, hit.damage, explosionPos);
            }
        }
    }
    if (noticed && GameManager::Instance()->playerTeam == GameManager::Robber) AlertPolice(*this, lastPoint);
}

void Singleplayer::ApplyGrenadeExplosionDamage(std::span<TargetHitInfo> hits, Vec3 explosionPos) {
    for (TargetHitInfo& hit : hits) {
        // A blast worth 90 at his distance costs the player 30.
        hit.damage = BlastDamage(hit.sqrDistance) * (hit.transform == Player.get() ? ownBlastShare : 1);
    }
    OnPlayerShoot(hits, false, explosionPos);
}

void Singleplayer::ApplyStunGrenadeExplosionDamage(Vec3 position, std::span<TargetHitInfo> hits) {
    for (TargetHitInfo& hit : hits) {
        const Transform& target = hit.transform->transform();
        const auto seconds = BlindingSeconds(hit.sqrDistance, Angle(position - target.Position(), target.Forward()));
        hit.damage = seconds.value_or(0);
        // Zero damage alone would not do: OnPlayerShoot would still show the hit crosshair for a
        // character and count him as having noticed. Without a transform the hit is passed over.
        if (!seconds) hit.transform = nullptr;
    }
    OnPlayerShoot(hits, true);
}

}  // namespace corvadine
