#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/physics/friction_curve.h"
#include "platform/scene/component.h"

namespace corvadine {

class CarAIDriveToCheckpoint;
class CarAIObstacles;
class CarAIPathFind;
class CarAIPoliceChase;
class CarAITrafficDriving;
class CarController;
class RigidBody;
class RoadCheckpoint;
class VehicleInfo;

/// The hub of a car that the computer can drive. It holds the mode and switches the drivers beside it to match; while
/// it is enabled the engine runs and the car handles as AI cars do. It starts disabled.
class CarAI final : public Component {
public:
    enum class CarAIType { TrafficCar, PoliceChase, RunFromPlayer, TrafficDriveToCheckpoint };

    Ref<VehicleInfo> vehicleInfo;
    Ref<CarController> carController;
    Ref<RigidBody> rigidBody;
    Ref<CarAIObstacles> aiObstacles;
    Ref<CarAIPathFind> aiPathFind;
    Ref<CarAITrafficDriving> aiTrafficDriving;
    Ref<CarAIDriveToCheckpoint> aiDriveToCheckpoint;
    /// Only on cop cars.
    Ref<CarAIPoliceChase> aiPoliceChase;

    CarAIType currentAIType = CarAIType::TrafficCar;
    /// The route of the last MakeTrafficDrivingToLocation, once it is found.
    std::optional<std::vector<Vec3>> currentTrafficPath;

    /// Joins the traffic at speed.
    void MakeTrafficCar(RoadCheckpoint* firstTarget);
    /// A second after it is active, the car sets off under its siren after a person, or to any other object's place.
    void MakeCopOnDuty(Object* target);
    /// Leaves the lanes and keeps driving away for good.
    void MakeRunFromPlayer(Object* player);
    void MakeTrafficDrivingToLocation(Vec3 start, Vec3 end);
    void DisableCarAI();

    bool IsCopCar() const { return aiPoliceChase; }
    bool CopOnDuty() const { return IsCopCar() && currentAIType == CarAIType::PoliceChase && IsEnabled(); }
    /// A cop car that is only part of the traffic: not on duty, and with no officer of its own.
    bool IsIdlePatrolCar() const;
    bool IsSearching() const { return static_cast<bool>(copUpdateTimer); }
    /// Keeps an eye out for the wanted player, and goes on duty on finding him.
    void StartOffDutyCopUpdate();
    void StartShortSirenAnimation();

    void OnDriveToCheckpointArrive();
    void CollisionEnter(Object* other, float sqrRelativeVelocity);
    void OnVehicleUnstreamed(bool _static);

private:
    /// How a car steers and grips.
    struct Handling {
        float maxSteerAngle = 0;
        /// For each wheel, forwards and sideways.
        std::array<std::array<FrictionCurve, 2>, 4> friction;
    };

    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void TakeTheWheel();
    void AIDefaultDriveSettings();
    void SetHandling(const Handling& handling);
    void DisableDrivers();
    void ReactToWantedPlayer();

    Routine BeginChase();
    Routine UpdateOffDutyCop();
    Routine ShortSirenSignal();
    Routine FindFleeTarget(Pose threat);

    bool started = false;
    /// The car's own, while it has the AI's.
    std::optional<Handling> ownHandling;
    /// Km/h that the car is given when the hub next takes the wheel.
    float startSpeed = 0;
    /// A chase that was ordered while the car was inactive.
    Ref<Object> makeCopOnDuty;
    RoutineHandle chaseSwitch;
    RoutineHandle copUpdateTimer;
    RoutineHandle shortSirenAnimation;
    RoutineHandle fleeSearch;
};

}  // namespace corvadine
