#pragma once

#include <span>
#include <vector>

#include "core/effect_pool.h"
#include "platform/math/color.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class CharacterInfo;
class Grenade;
class GrenadeExplosion;
class Label;
class Multiplayer;
class PlayerController;
class PlayerObjective;
class PlayerPosition;
class Ragdoll;
class SFXAutoplay;
class Singleplayer;
class SpecularLight;
class TaserWire;
class VehicleInfo;
struct ServerInfo;
struct TargetHitInfo;

/// Runs one visit to the city: picks the mode's rules, spawns the player, and sees him through death and revival.
/// Everything else in the city reaches the local player through it.
class GameManager final : public Singleton<GameManager> {
public:
    /// Plain, as the profile and the wire take teams as integers.
    enum PlayerTeam : int { Robber, Cop };

    /// The moments of a cop job's opening at which it needs the player moved, in the job's own numbering.
    enum JobSpawnStep : int { PlacePlayer = 0, ResumeCity = 1, HandOverControl = 4 };

    static constexpr float fullHealth = 100;
    static constexpr float fullArmour = 100;
    /// For SetPlayerHealth.
    static constexpr float keepArmour = -1;

    Ref<Singleplayer> singlePlayer;
    Ref<Multiplayer> multiPlayer;

    Ref<Object> Player;
    Ref<PlayerController> playerController;
    Ref<PlayerPosition> playerPosition;
    Ref<CharacterInfo> playerCharacterInfo;
    Ref<PlayerObjective> playerObjective;

    Color robberRed = Color::Bytes(154, 57, 53);
    Color copBlue = Color::Bytes(53, 101, 154);
    Color copBlueBrighther;
    Color robberGreen;
    Color robberGrey;

    /// Used in turn. The cops' first two stand at the two police stations.
    std::vector<Pose> robberSpawns;
    std::vector<Pose> copSpawns;
    std::vector<Ref<Label>> moneyText;
    Ref<SpecularLight> specularityLight;

    /// Used in turn, so it never grows.
    EffectPool<SFXAutoplay> carCrashSounds{5};
    EffectPool<TaserWire> taserWireProjectiles{3};
    EffectPool<Grenade> grenadesPool{3};
    EffectPool<Grenade> stunGrenadesPool{3};
    EffectPool<Grenade> gunGrenadesPool{3};
    EffectPool<GrenadeExplosion> grenadeExplosions{3};
    EffectPool<GrenadeExplosion> stunGrenadeExplosions{3};
    EffectPool<Ragdoll> ragdollPool{10};

    PlayerTeam playerTeam = Robber;
    /// False from the start of a respawn until it has finished.
    bool playerReady = false;
    /// What the money labels show while they count towards the profile's money.
    double currentMoney = 0;
    /// Is sent OnPlayerExitInterior at the next exit, once.
    Ref<Object> waitForInteriorExit;

    Color teamColor() const { return playerTeam == Robber ? robberRed : copBlue; }
    int GetCharacterID() { return ++charactersCount; }

    // Teams and spawning
    void SetupPlayer();
    void SetPlayerTeam(int team);
    void ChangePlayerTeam();
    /// Without `autoStart` the player stays hidden behind the loading screen, for the caller to reveal.
    void RespawnPlayer(bool autoStart);
    /// Any step but those of JobSpawnStep does nothing.
    void RespawnForJob(int step);
    /// Overrides the team's spawn points once. The rotation is in Euler degrees.
    void SetNextSpawn(Vec3 pos, Vec3 rot);
    /// The waiter, if any, is sent OnPlayerRespawned once.
    void WaitForPlayerRespawn(Object* waiter) { waitForPlayerRespawn = waiter; }

    // Health and death
    void SetPlayerHealth(float health, float armour);
    void SetPlayerArmour(float armour);
    void OnPlayerGetHit(Object* enemy);
    void OnPlayerDeath();
    void RevivePlayer();
    void CancelRevive();

    // Events for the mode's rules
    void OnPlayerShoot(std::span<const TargetHitInfo> hits);
    void OnPlayerKill();
    /// Whether the player's shot may hurt this character. A refusal warns him on the HUD.
    bool CanDamageCharacter(const CharacterInfo& target) const;
    void OnPlayerEnterVehicle(VehicleInfo& vehicle, bool steal, int seat);
    void OnPlayerExitVehicle(VehicleInfo& vehicle);

    void OnPlayerEnterInterior();
    void OnPlayerExitInterior();
    /// Also true for a second after leaving, while the player is still on his way up to the street.
    bool PlayerInInterior() const;

    /// Counts the labels up or down to the profile's money; `fromAnim` shows `money` itself instead.
    void UpdatePlayerMoney(bool fromAnim = false, int money = 0);

    /// The owner is sent OnObjectiveReached and OnObjectiveLeave.
    void SetObjective(Object& owner, Vec3 location, float size, Color markerColor, bool invisible);
    void StopObjective();

    void SyncWithServerSettings(const ServerInfo& serverInfo);
    /// A break in play, at which an interstitial may be due.
    void TimeAdvertising();

    // Pooled effects, which the caller places and activates
    TaserWire& GetFreeTaserWire();
    Grenade& GetFreeGrenade();
    Grenade& GetFreeStunGrenade();
    Grenade& GetFreeGunGrenade();
    Ragdoll& GetFreeRagdoll();
    /// The grenade that the network knows by this id and thrower, if any.
    Grenade* GetGrenadeById(int grenadeId, int playerId) const;
    Grenade* GetStunGrenadeById(int grenadeId, int playerId) const;
    /// Dropped when it follows too soon on the last.
    void PlayCarCrashSound(Vec3 pos, float vol);

    // Explosions, which do harm only in single-player
    void CreateGrenadeExplosion(Vec3 position, float range);
    void CreateStunGrenadeExplosion(Vec3 position);
    /// The characters and vehicles that a blast reaches, each once. One behind a car counts as further away.
    static std::vector<TargetHitInfo> GetExplosionHits(Vec3 explosionPos, float range);

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void Update() override;

    void PlacePlayerAtSpawn();
    int NextCopSpawn();
    Routine LatePlayerStart(bool autoStart);
    bool HasGroundToStandOn() const;
    void FinishSpawn(bool autoStart);
    void ClearDeathState();
    void ReturnControl();

    void ValidatePools(Wiring& wiring) const;
    void FillPools();

    void CheckWater();
    Routine IncreaseHealth();
    Routine PlayerDeathTimer();
    Routine AnimateMoneyUpdate();

    int charactersCount = 0;
    int currentCarCrashSound = 0;
    float lastSound = 0;

    Vec3 presetSpawnPos;
    Vec3 presetSpawnRot;
    int lastRobberSpawn = 0;
    int lastCopSpawn = 0;
    int respawns = 0;
    bool skipAdsThisRound = false;
    Ref<Object> waitForPlayerRespawn;

    bool playerInInterior = false;
    float lastInteriorUpdate = 0;
    float lastWaterDmg = 0;
    RoutineHandle increaseHealthTimer;
    RoutineHandle moneyAnimator;
};

}  // namespace corvadine
