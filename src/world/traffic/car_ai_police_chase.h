#pragma once

#include <optional>
#include <vector>

#include "world/traffic/car_path_driver.h"

namespace corvadine {

class AICharacterController;
class CharacterInfo;
class VehicleInfo;

/// Drives a police vehicle after a person or to a job's point, lets its officers out there, and takes up the chase
/// again once they are all back inside.
class CarAIPoliceChase final : public CarPathDriver {
public:
    enum class TargetType {
        Character,
        Vehicle,     ///< The vehicle that the person sits in.
        InInterior,  ///< The door that the person went in by.
        Checkpoint,
    };

    /// Metres from a person at which it stops.
    float stopDistance = 0;
    /// The officers who got out of this car and will come back to it, including those who have.
    std::vector<Ref<AICharacterController>> cops;

    // Jobs set these for one trip.
    int copsToSpawn = 2;
    /// Above 0, new officers guard this many metres round the place where they get out.
    float protectCarDistance = 0;
    /// Is sent CopsSpawned.
    Ref<Object> waitToSpawnCops;
    bool forcePathFind = false;

    /// A person, or any other object for its place.
    void SetTarget(Object* newTarget);
    /// Lets the officers out and parks. With `definitive` they give the car up.
    void SpawnCops(bool definitive);
    void EnterCar(AICharacterController& cop);
    void CopDied(AICharacterController& cop);
    void RemoveCop(AICharacterController& cop);
    /// The officers outside forget the car, and those inside go back to the pools.
    void ClearCops();
    void OnVehicleUnstreamed(bool _static);

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void StepUpdate() override;

    bool ReTarget();
    float StoppingRadius(float targetDistance) const;
    void Chase(float targetDistance);
    std::optional<Vec3> PointToSteerAt();
    void StandAtTarget();
    void UpdateSiren();
    void Park();

    void LetCrewOut(bool definitive);
    void LetFreshCopsOut(bool definitive);
    AICharacterController* SpawnFreshCop(int number, Vec3 position, Vec3 rotation) const;
    void ResumeWhenAllAreIn();
    void ReleaseFBIIntervention() const;

    Ref<Object> target;
    TargetType targetType = TargetType::Character;
    Ref<CharacterInfo> targetCharacter;
    Ref<VehicleInfo> targetVehicle;

    /// The path finder still holds the way to the last target for up to two seconds after a new one is set.
    bool firstPath = false;
    bool waitingFirstPath = false;
    std::optional<Vec3> firstCheckpoint;

    float stopTime = 0;
    int copsInVehicle = 0;
    int defCopsToSpawn = 0;
    float yelpTime = 0;
    float lastYelp = 0;
};

}  // namespace corvadine
