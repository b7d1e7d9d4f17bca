#pragma once

#include <span>
#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class AICharacterController;
class CharacterInfo;
class PlayerController;
class PlayerPosition;
class VehicleInfo;
struct TargetHitInfo;

/// The rules of single-player: how the police answer a robber, what the player's hits do, the squad of a cop, and the
/// pausing of the city around a respawn. It starts disabled, and the game manager drives it.
class Singleplayer final : public Singleton<Singleplayer> {
public:
    Ref<PlayerController> playerController;
    Ref<Object> Player;
    Ref<PlayerPosition> playerPosition;
    Ref<CharacterInfo> playerCharacterInfo;

    /// The job registry, the actor pools and the vehicle streamer each add 1 as they start; then the player is set up.
    int readyToSetupPlayer = 0;
    /// 0 is not wanted, 3 the most. Change it through SetWantedLevel and ClearWantedLevel.
    int wantedLevel = 0;
    /// Jobs that bring their own police switch this off.
    bool sendReinforcement = true;
    /// The officers whom a cop player commands.
    std::vector<Ref<AICharacterController>> controlledCops;

    void SingleplayerUpdate();
    void SetPlayerTeam(int team);
    void ChangePlayerTeam();
    /// Takes all traffic and people off the streets and lets no more appear.
    void PauseSingleplayer();
    void ResumeSingleplayer();

    // singleplayer_wanted.cpp
    int PlayerWantedLevel() const { return wantedLevel; }
    /// 1 to 3.
    void SetWantedLevel(int level);
    void ClearWantedLevel(bool flash, bool atRespawn);
    bool PlayerInWantedArea() const;
    bool InWantedArea(Vec3 position) const;
    /// A robbery raises the wanted level to at least `level`, alarms the whole district and holds the area at its size.
    void SetRobberyInProgress(bool value, int level);
    bool RobberyInProgress() const { return robberyInProgress; }
    void ShrinkArea(bool shrink) { shrinkArea = shrink; }
    /// The waiter is sent OnWantedEscape when the level next clears.
    void WaitForWantedEscape(Object* waiter) { waitForWantedEscape = waiter; }
    void OnPlayerKill();
    void OnPlayerEnterVehicle(VehicleInfo& vehicle, bool steal);
    void OnPlayerExitVehicle(VehicleInfo& vehicle);

    // singleplayer_police.cpp
    /// Makes the next check for reinforcement due at once.
    void ClearDeadCopCar() { lastReinforcementCheck = 0; }
    void ClearFBIIntervention(bool cooldown);
    bool IsFromFBIIntervention(const VehicleInfo& vehicle) const { return fbiIntervention == &vehicle; }

    // singleplayer_hits.cpp
    /// With `stun` a hit's damage is seconds of blindness. Whoever a blast kills is thrown away from `explosionPos`.
    void OnPlayerShoot(std::span<const TargetHitInfo> hits, bool stun, Vec3 explosionPos = {});
    void ApplyGrenadeExplosionDamage(std::span<TargetHitInfo> hits, Vec3 explosionPos);
    void ApplyStunGrenadeExplosionDamage(Vec3 position, std::span<TargetHitInfo> hits);

    // singleplayer_squad.cpp
    /// Those that are alive, streamed in and within 200 m.
    int AliveControlledCops() const;
    bool IsControlledCop(const AICharacterController& cop) const;
    /// 1 follow me, 2 stay here, 3 lead the way, 4 fall back.
    void SendCommandToCops(int command);
    /// The whole squad helps the player.
    void AskForHelp(Object* enemy);
    /// Those of the squad who are of his kind and close by help one of their own.
    void AskForHelp(const AICharacterController& me, Object* enemy);
    void ClearControlledCops();

private:
    /// For this long after a sighting the police know where the robber is; they look for him as often.
    static constexpr float sightingSeconds = 2;

    void Validate(Wiring& wiring) const override;

    void UpdateDrugs();
    void UpdateWanted();
    void UpdateEscapeMeter();
    void UpdateMapArea();
    /// Centres the area on the player at its full size. Unless `keepLastUpdate`, that counts as a sighting.
    void UpdateWantedArea(bool keepLastUpdate);
    bool IsInPoliceVehicle() const;
    void StartGPSTracking();
    void StopGPSTracking();
    Routine WarnOfTracking();

    void UpdateWantedVisibility();
    Object* FindCopWhoSeesPlayer() const;
    void CheckReinforcement();
    void ConsiderFBIIntervention();

    bool robberyInProgress = false;
    int wantedKills = 0;
    /// Falls from 100 while the robber is outside the area; at 0 it is not running.
    float wantedEscape = 0;
    Ref<Object> waitForWantedEscape;

    Vec3 wantedArea;
    /// Its radius in metres, and the one that the map shows on the way to it.
    float wantedRange = 0;
    float smoothRange = 0;
    bool shrinkArea = false;
    /// When the robber was last seen.
    float lastUpdated = 0;
    /// The map's area was following him in the last frame.
    bool wantedSeen = false;
    float lastWantedVisibilitySearch = 0;

    bool gpsTracked = false;
    RoutineHandle gpsTrackedWarning;

    float lastReinforcementCheck = 0;
    Ref<VehicleInfo> fbiIntervention;
    /// When the FBI was last put off, and when it last came or left.
    float fbiLastRequested = 0;
    float fbiCooldown = 0;
};

}  // namespace corvadine
