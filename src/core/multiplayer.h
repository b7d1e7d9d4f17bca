#pragma once

#include <deque>
#include <span>

#include "core/high_risk_area.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class CharacterInfo;
class Collider;
class PlayerController;
class PlayerPosition;
class VehicleInfo;
struct TargetHitInfo;

/// The client's share of the multiplayer rules. The server decides damage, wanted times and deaths; this decides which
/// hits are worth reporting, and keeps the wanted timer running between the server's updates.
///
/// A `player` is a connection id, or localPlayer.
class Multiplayer final : public Singleton<Multiplayer> {
public:
    static constexpr int localPlayer = 0;

    struct OtherAreas {
        Ref<Collider> policeStation1;
        Ref<Collider> policeStation2;
    };

    Ref<PlayerController> playerController;
    Ref<PlayerPosition> playerPosition;
    Ref<CharacterInfo> playerCharacterInfo;
    OtherAreas otherAreas;

    bool isSpawned = false;
    Ref<VehicleInfo> inVehicle;
    /// The player's last taser hit, which is credited to him if the server confirms it in time.
    float waitingTaserKillTime = 0;
    int waitingTaserKillId = 0;

    void MultiplayerUpdate();

    void SetPlayerTeam();
    void ChangePlayerTeam();
    void OnSpawned();
    /// Where at a spawn point the player is to stand, out of the way of the others who spawned there.
    Vec3 SpawnPlaceAt(const Pose& spawn) const;
    void AfterPlayerDeath();
    void OnPlayerEnterVehicle(VehicleInfo& vehicle, int seat);
    void OnPlayerExitVehicle(VehicleInfo& vehicle);

    int PlayerWantedTime() const { return wantedTime; }
    void SetWantedTime(int seconds);

    /// Returns the new area's index.
    int CreateHighRiskArea(Vec3 position, float size);
    bool InHighRiskArea(int player) const;
    /// Area 0 is police station 1, and area 1 is station 2.
    bool InOtherArea(int player, int areaId) const;
    bool IsStationRaided(int areaId) const;

    void OnPlayerShoot(std::span<const TargetHitInfo> hits);
    /// May warn the player on the HUD.
    bool CanDamagePlayer(int player) const;

    void OnTakeDamage(CharacterInfo& fromPlayer, int newHealth, int newArmour);
    void OnTakeDamage(int newHealth, int newArmour);
    void OnHPUpdate(int newHealth, int newArmour);
    void ApplyStunGrenadeDamage(Vec3 blast);

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;

    void AnnounceSpawned(bool spawned);

    Vec3 PositionOf(int player) const;
    void CountDownWantedTime();
    bool IsWantedTimePaused() const;
    void ShowNearbyHighRiskAreas();

    /// Each of these gives the player whom the hit is reported for, or 0.
    int PlayerHitBy(const TargetHitInfo& hit);
    int PlayerHitInVehicle(const VehicleInfo& vehicle, Vec3 point) const;
    int PlayerHitOnFoot(CharacterInfo& character);
    bool CanPenetrateCar(const VehicleInfo& vehicle) const;
    int PenetrateCar(const VehicleInfo& vehicle, Vec3 point) const;
    bool CanRobberDamageCop(int cop) const;
    bool HoldsTaser() const;

    int wantedTime = 0;
    float lastWantedTimeUpdate = 0;
    /// A deque, so that the map can tell areas apart by address.
    std::deque<HighRiskArea> highRiskAreas;
    float lastHighRiskSearch = 0;
};

}  // namespace corvadine
