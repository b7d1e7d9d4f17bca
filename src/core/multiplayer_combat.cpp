/*
 * Decides which players the local player's shots are reported against, and applies new health
 * values to him. OnPlayerShoot resolves each hit to a player id through PlayerHitBy, which takes a
 * vehicle path or an on-foot path; both end at CanDamagePlayer, where team, wanted time and area
 * rules may reject the hit and warn the shooter. Damage enters by either OnTakeDamage and ends in
 * OnHPUpdate, which spots the death.
 */
#include <ranges>
#include "core/game_manager.h"
#include "core/multiplayer.h"
#include "core/tags.h"
#include "core/warnings.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_character_identity.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "player/weapons/blast.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/target_hit_info.h"
#include "player/weapons/weaps_manager.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr int nobody = 0;

// How near a seat a bullet must strike the bodywork, in square metres.
constexpr float carSeatSqrReach = 2;
// Compared with squared distances, so the reach is 2 m here and about 1.41 m for a car.
constexpr float helicopterSeatSqrReach = 4;
/// A bullet that passes an empty seat hits whoever sits this nearly in line behind it.
constexpr float passThroughDegrees = 10;

}  // namespace

void Multiplayer::OnPlayerShoot(std::span<const TargetHitInfo> hits) {
    // Both lists get one entry per hit and are matched by index, so a miss must keep its slot.
    // Hits on player 7, a wall and player 7 again give owners 7, 0, 7, with a zero point in the
    // middle.
    std::vector<int> owners;
    std::vector<Vec3> points;
    for (const TargetHitInfo& hit : hits) {
        owners.push_back(PlayerHitBy(hit));
        points.push_back(owners.back() != nobody ? hit.point : Vec3{});
    }

    ShootingController& shooting = *ShootingController::Instance();
    const bool hitSomebody = std::ranges::any_of(owners, [](int owner) { return owner != nobody; });
    if (hitSomebody) shooting.ShowHitCrosshair();
    // The server knows that a burst is going on, so its misses need no report.
    if (hitSomebody || !shooting.shooting) {
        MPClient::Instance()->SendShootingInfo(true, std::move(owners), std::move(points), false);
    }
}

int Multiplayer::PlayerHitBy(const TargetHitInfo& hit) {
    if (!hit.transform) return nobody;
    if (const auto* vehicle = hit.transform->Get<VehicleInfo>(); vehicle && hit.transform->HasTag(Tag::Car)) {
        return PlayerHitInVehicle(*vehicle, hit.point);
    }
    if (auto* character = hit.transform->Get<CharacterInfo>(); character && hit.transform->HasTag(Tag::Character)) {
        return PlayerHitOnFoot(*character);
    }
    return nobody;
}

int Multiplayer::PlayerHitInVehicle(const VehicleInfo& vehicle, Vec3 point) const {
    if (!CanPenetrateCar(vehicle)) return nobody;
    const int occupant = PenetrateCar(vehicle, point);
    // CanDamagePlayer comes last because it can put up a warning, which a shot at somebody no
    // longer connected should not cause.
    return MPClient::Instance()->playersList.IsConnected(occupant) && CanDamagePlayer(occupant) ? occupant : nobody;
}

int Multiplayer::PlayerHitOnFoot(CharacterInfo& character) {
    if (!character.mpIdentity) {
        // A site's staff cannot be hurt, but the player is told why.
        GameManager::Instance()->CanDamageCharacter(character);
        return nobody;
    }
    const int owner = character.mpIdentity->owner;
    if (!MPClient::Instance()->playersList.IsConnected(owner) || !CanDamagePlayer(owner)) return nobody;

    // Noted only once the hit has passed the rules above. A further taser hit overwrites both
    // fields, so one target at a time can be credited.
    if (HoldsTaser()) {
        waitingTaserKillTime = Time::Now();
        waitingTaserKillId = owner;
    }
    character.ToggleHit();
    return owner;
}

bool Multiplayer::HoldsTaser() const {
    const WeaponInfo* weapon = playerController->weapsManager->CurrentWeapon();
    return weapon && weapon->isTaser;
}

bool Multiplayer::CanPenetrateCar(const VehicleInfo& vehicle) const {
    return !vehicle.armored && !HoldsTaser();
}

int Multiplayer::PenetrateCar(const VehicleInfo& vehicle, Vec3 point) const {
    if (!vehicle.NetworkRecord()) return nobody;
    const std::vector<int>& occupants = vehicle.NetworkRecord()->seats;
    const auto toSeat = [&](int seat) { return vehicle.seats[seat]->position() - point; };

    const auto seats = std::views::iota(0, Count(vehicle.seats));
    // Needs at least one seat, as the minimum of an empty range is undefined. Of equally near
    // seats the lowest index wins.
    const int nearest = std::ranges::min(seats, {}, [&](int seat) { return SqrLength(toSeat(seat)); });
    const float sqrReach = vehicle.helicopter() ? helicopterSeatSqrReach : carSeatSqrReach;
    // The occupant list can be shorter than the vehicle's seats, hence the index check. A strike
    // 1.5 m from the nearest seat gives 2.25, which is too far for a car (limit 2) but near enough
    // for a helicopter (limit 4).
    if (SqrLength(toSeat(nearest)) >= sqrReach || !HasIndex(occupants, nearest)) return nobody;
    if (occupants[nearest] != nobody) return occupants[nearest];

    // The nearest seat is empty, so the bullet's line is carried on from the player through the
    // point it struck. The first occupied seat by index within 10 degrees takes the hit, with no
    // limit on distance; 2 m past the point, that allows about 0.35 m to the side.
    const Vec3 shot = point - playerPosition->position();
    for (const int seat : seats) {
        if (!HasIndex(occupants, seat) || occupants[seat] == nobody) continue;
        if (Angle(toSeat(seat), shot) <= passThroughDegrees) return occupants[seat];
    }
    return nobody;
}

bool Multiplayer::CanDamagePlayer(int player) const {
    const MPPlayerData& target = MPClient::Instance()->playersList.Player(player);
    const int targetTeam = target.mpPlayerInfo.playerTeam;
    const int team = GameManager::Instance()->playerTeam;
    if (!IsTeam(targetTeam)) return true;

    if (targetTeam == team) {
        StatsUI::Instance()->ShowShootingWarning(StopShooting("your team", EnemiesOf(team)));
        // There is no honour among thieves.
        return team == robbersTeam;
    }
    if (team == robbersTeam) return CanRobberDamageCop(player);
    return target.GetWantedTime() > 0 || Refuse(StopShooting("civilians", EnemiesOf(team)));
}

bool Multiplayer::CanRobberDamageCop(int cop) const {
    // The station rule goes first and settles the matter: a cop inside a station is protected
    // until its raid is in progress, even from a wanted robber.
    for (const int station : {0, 1}) {
        if (!InOtherArea(cop, station)) continue;
        return IsStationRaided(station) ||
               Refuse("<color=red>STOP</color> shooting! This area is protected until the robbery starts!");
    }
    return wantedTime > 0 || InHighRiskArea(cop) ||
           Refuse(fmt::format("<color=red>STOP</color> shooting! Deathmatch with cops\nis only allowed on <sprite=5> "
                              "High-Risk Areas\nor when you are <color=#{}>wanted</color>!",
                              ToHex(GameManager::Instance()->robberRed)));
}

void Multiplayer::OnTakeDamage(CharacterInfo& fromPlayer, int newHealth, int newArmour) {
    playerCharacterInfo->SendShotInfo(&fromPlayer.object(), fromPlayer.CharacterID(), true);
    OnTakeDamage(newHealth, newArmour);
}

void Multiplayer::OnTakeDamage(int newHealth, int newArmour) {
    StatsUI::Instance()->ShowBloodScreen();
    OnHPUpdate(newHealth, newArmour);
}

void Multiplayer::OnHPUpdate(int newHealth, int newArmour) {
    // Read before the new values are stored, so that death is handled on the change from alive to
    // dead and a further update for a dead player does not repeat it.
    const bool wasAlive = playerCharacterInfo->IsAlive();
    const auto health = static_cast<float>(newHealth), armour = static_cast<float>(newArmour);
    playerCharacterInfo->currentHealth = health;
    playerCharacterInfo->currentArmour = armour;
    StatsUI::Instance()->UpdateHealth(health, armour);
    if (wasAlive && !playerCharacterInfo->IsAlive()) GameManager::Instance()->OnPlayerDeath();
}

void Multiplayer::ApplyStunGrenadeDamage(Vec3 blast) {
    const Vec3 toBlast = blast - playerPosition->position();
    if (Length(toBlast) >= stunGrenadeRange) return;
    // The angle is 0 when he looks straight at the blast. The result can be empty, and then no
    // blind screen is shown.
    const auto seconds = BlindingSeconds(SqrLength(toBlast), Angle(toBlast, playerPosition->transform().Forward()));
    if (seconds) StatsUI::Instance()->ShowBlindScreen(*seconds);
}

}  // namespace corvadine
