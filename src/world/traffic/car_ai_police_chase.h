#pragma once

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

    /// The crew that it has unless a job asks for another.
    int defCopsToSpawn = 2;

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
    void OnEnable() override;
    void OnDisable() override;
    void StepUpdate() override;

    bool ReTarget();
    float StoppingRadius(float targetDistance) const;
    void Chase(float targetDistance);
    void StandAtTarget();
    void UpdateSiren();
    void Park();

    // car_ai_police_chase_crew.cpp
    void LetCrewOut();
    void LetFreshCopsOut();
    void ForgetCops();
    AICharacterController* SpawnFreshCop(int number, Vec3 position, Vec3 rotation) const;
    void ResumeWhenAllAreIn();
    void ReleaseFBIIntervention() const;

    Ref<Object> target;
    TargetType targetType = TargetType::Character;
    Ref<CharacterInfo> targetCharacter;
    Ref<VehicleInfo> targetVehicle;

    float stopTime = 0;
    int copsInVehicle = 0;
    float yelpTime = 0;
    float lastYelp = 0;
};

}  // namespace corvadine
