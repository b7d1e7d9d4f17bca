#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class AICharacterController;
class CharacterInfo;

/// Owns every AI human of single-player. They are made once and then only switched on and off: pedestrians stream in
/// ahead of the player, jobs and police cars ask for the rest, and all stream out by distance.
/// Rotations are Euler angles, and targets may be null.
class ActorsManager final : public Singleton<ActorsManager> {
public:
    using Actors = std::vector<Ref<AICharacterController>>;

    enum class Loaded { Peds = 1, Actors = 2 };

    /// At this `actorsStreamDistance` or below, all far actors stream out together instead of one by one.
    static constexpr float sweepingStreamDistance = 10;

    /// The pedestrian pool holds one character for each entry of these two.
    std::vector<Template> civilianModels;
    std::vector<Template> streetCopModels;
    Template swatModel;
    Template fbiModel;
    /// By robber type.
    std::vector<Template> robbersModels;

    bool requestPeds = false;
    /// Content gives these in metres; from the start on they are square metres.
    float pedsStreamDistance = 100;
    float actorsStreamDistance = 200;
    /// No pedestrian appears where this many are within 100 m.
    int pedsDensity = 3;
    int maxPeds = 10;

    /// The pedestrian pool's characters that are out, and those that are not.
    Actors pedsLoaded;
    Actors pedsCache;
    /// The same for all other characters.
    Actors actorsLoaded;
    Actors actorsTrash;
    /// Actors that hold a post for a job. They are streamed in again when the player comes near.
    Actors actorsStatic;

    /// These three always give an active, armed character: the pools grow as needed.
    AICharacterController* SpawnStreetCop(Vec3 position, Vec3 rotation, CharacterInfo* target, int weapon,
                                          bool _static);
    AICharacterController* SpawnSwat(Vec3 position, Vec3 rotation, CharacterInfo* target, int weapon, bool _static);
    AICharacterController* SpawnFBI(Vec3 position, Vec3 rotation, CharacterInfo* target, int weapon, bool _static);
    /// Lets an officer out of the car that he got back into.
    void SpawnCarCop(AICharacterController& cop, Vec3 position, Vec3 rotation, CharacterInfo* target, int weapon);
    /// Placed but inactive and in no list; the caller arms it and makes it static.
    AICharacterController* CreateRobber(int robberType, Vec3 position, Vec3 rotation);
    /// A driver who steps out of his car, and runs if he is `alerted`. Nothing happens if no civilian is free.
    void SpawnCivilian(Vec3 position, Vec3 rotation, Object* alerted);
    /// Returns a character to its pool. The caller deactivates it.
    void TrashActor(AICharacterController& actor);
    void UnstreamAllActors();

    /// Alarms the pedestrians near a threat or a place, and returns how many of them are alerted cops. Unless it is for
    /// `everyone`, which reaches further, there is at most one alarm in two seconds.
    int AlertPeds(Object* runFrom, Vec3 location, bool everyone);
    /// The same for those who are near enough to have seen what the target did.
    int SoftAlertCops(Object* target);

    int LoadedPedsCount() const;
    int LoadedActorsCount() const;
    /// The character at that index if it is an alerted street cop.
    Object* GetOnDutyCop(int index, Loaded type) const;
    int CopsOnDuty() const;
    bool AnyAlertedCops() const { return CopsOnDuty() > 0; }

    /// No pedestrian appears within 50 m of it.
    void PedsRestrictedArea(Vec3 area) { pedsRestrictedArea = area; }
    void UnrestrictPeds() { pedsRestrictedArea.reset(); }

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void StepUpdate() override;

    AICharacterController& CreateActor(const Template& model);
    AICharacterController& TakeActor(const std::function<bool(const CharacterInfo&)>& fits, const Template& model);
    void List(AICharacterController& actor, bool _static);
    void BringOut(AICharacterController& actor, Pose pose, bool _static);
    AICharacterController* Arm(AICharacterController& actor, Pose pose, CharacterInfo* target, int weapon,
                               bool _static);
    void StreamOut(AICharacterController& actor);
    int AlertPedsThat(const std::function<bool(const Object&)>& notice, Object* threat);

    // actors_manager_streaming.cpp
    void UnstreamPeds(float sqrRange);
    void UnstreamActors(float sqrRange);
    void StreamStaticActors();
    std::optional<Pose> FindSpawn();
    std::optional<Vec3> SpawnPointNear(Vec3 candidate) const;
    bool IsCrowded(Vec3 point) const;
    bool SpawnPed(Pose pose);
    AICharacterController* ChoosePed();
    bool HoldsBackCop();

    std::optional<Vec3> pedsRestrictedArea;
    /// Goes up with each pedestrian streamed in and down with each streamed out, whoever brought that one out.
    int activePeds = 0;
    /// How far to the sides the next search for a spawn point begins.
    int spawnSearches = 0;
    float pedsUnstreamDt = 0;
    float pedsStreamDt = 0;
    float actorsUnstreamDt = 0;
    float actorsStreamDt = 0;
    float lastAlert = 0;
    float lastCopSpawn = 0;
};

}  // namespace corvadine
