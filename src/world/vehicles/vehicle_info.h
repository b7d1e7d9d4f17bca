#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/random.h"
#include "platform/physics/physics_material.h"
#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class CarAI;
class CarAudio;
class CarController;
class CharacterInfo;
class HeliController;
class MPVehicleIdentity;
class MPVehicleInfo;
class NavObstacle;
class PoliceSiren;
class Renderer;
class RigidBody;
class VehicleController;

/// The root of every drivable vehicle, through which the rest of the game reaches its parts: paint, seats, fuel,
/// lights, and the colliders that it wears when parked and when driven.
class VehicleInfo final : public Component {
public:
    enum class VehicleType { CivilianCar, PoliceCar, SwatCar, FBICar, PoliceHelicopter };

    static constexpr float fullTank = 100;
    static constexpr int noSeat = -1;
    static constexpr int noLightmap = -1;

    int modelId = 0;
    VehicleType vehicleType = VehicleType::CivilianCar;
    /// Shots do not reach those inside.
    bool armored = false;

    /// Exactly one of the two is set.
    Ref<CarController> carController;
    Ref<HeliController> heliController;
    Ref<CarAudio> carAudio;
    /// Each of these is empty on a vehicle that has none.
    Ref<CarAI> carAI;
    Ref<PoliceSiren> policeSiren;
    Ref<AudioSource> interiorAudio;
    Ref<MPVehicleIdentity> mpVehicleIdentity;
    Ref<NavObstacle> carObstacle;

    /// The follow camera orbits the focus: metres behind it when slow and when fast, and above it.
    Ref<Object> cameraFocus;
    float viewDistance = 5;
    float viewDistanceMax = 7;
    float height = 1.7f;

    /// The driver's comes first. Even seats are on the left and odd ones on the right.
    std::vector<Ref<Object>> seats;
    /// Sits at the wheel while the engine runs.
    Ref<Object> driverFigure;
    Ref<Collider> enterTrigger;
    /// The close-fitting body, worn with `carPhysicMaterial` while a player drives; otherwise the boxes serve.
    Ref<Collider> vehCollider;
    PhysicsMaterial carPhysicMaterial;
    std::vector<Ref<Collider>> simpleColliders;
    /// Builds a kinematic body that follows the vehicle, so that what it shoves aside does not shove back.
    Template colliderFC;

    /// Empty for a fixed livery.
    std::vector<Color> car_Colors;
    /// The second takes a lighter shade.
    std::array<Ref<Renderer>, 2> car_Color_Parts;
    /// Brake, brake, reverse, reverse.
    std::vector<Ref<Object>> lights;
    /// Shown at night.
    Ref<Object> beams;
    Ref<Renderer> lightsRenderer;
    int vehicleLightmapId = noLightmap;

    bool visibleToCamera = false;
    /// It is among the traffic manager's counts.
    bool trafficVehicle = false;
    bool savedInGarage = false;
    /// An index into `car_Colors`; -1 for none or a free colour.
    int currentColor = -1;
    /// Its own chance: its paint, its fuel and its driver's choices. It is drawn afresh from where it is put.
    RandomSource dice{0};

    bool helicopter() const { return vehicleType == VehicleType::PoliceHelicopter; }
    bool IsPoliceVehicle() const { return vehicleType != VehicleType::CivilianCar; }
    /// The car's or the helicopter's, whichever it has.
    VehicleController& Controller() const;
    RigidBody& Body() const;
    /// The server's slot that it shows; null in single-player.
    MPVehicleInfo* NetworkRecord() const;
    /// The player, in single-player only.
    CharacterInfo* GetDriver() const { return currentDriver; }

    float GetFuel() const { return currentFuel; }
    void SetFuel(float fuel) { currentFuel = Clamp(fuel, 0, fullTank); }
    /// On the scale of `VehicleController::CurrentSpeed`.
    float GetSpeed() const;
    bool EngineStarted() const;
    void PowerEngine(bool value);

    /// An index that the model does not have is taken as 0.
    void SetColor(int index);
    void SetColor(Color color);
    void SetRandomColor();

    void ShowBrakeLights() { SwitchLightPair(brakeLights, true); }
    void HideBrakeLights() { SwitchLightPair(brakeLights, false); }
    void ShowReverseLights() { SwitchLightPair(reverseLights, true); }
    void HideReverseLights() { SwitchLightPair(reverseLights, false); }
    void ShowNightLights();
    void HideNightLights();
    bool NightLightsOn() const { return lightsOn; }

    bool IsLocked() const { return locked; }
    void LockVehicle();
    void UnlockVehicle();
    void EnableEnterTrigger();
    void DisableEnterTrigger();

    /// Finds where someone who leaves `seat` can stand, and his Euler angles. If that side is blocked he takes the door
    /// of another seat, but not that of `skippedSeat`, or else the roof. Returns the seat whose door he takes.
    int GetExitPosition(int seat, Vec3& position, Vec3& rotation, int skippedSeat = noSeat) const;

    void EnableNavigationCarving();
    void DisableNavigationCarving();

    void PrepareForSingleplayerDrive(CharacterInfo* driver);
    void ClearAfterSingleplayerDrive();
    /// These two may be repeated.
    void PrepareForMultiplayerDrive();
    void ClearAfterMultiplayerDrive();

    void OnVehicleUnstreamed(bool _static);
    /// Takes it out of the traffic manager's counts, if it is in them.
    void LeaveTraffic();

private:
    enum LightPair { brakeLights = 0, reverseLights = 2 };

    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Paint(Color color);
    void SwitchLightPair(LightPair pair, bool on);
    void WearDrivingCollider(bool driven);
    void MoveFollowCollider() const;
    void TurnParkedWheels();

    float currentFuel = 0;
    bool locked = false;
    bool lightsOn = false;
    Ref<CharacterInfo> currentDriver;
    Ref<RigidBody> colliderFCBody;
    /// When the colliders last changed, which makes contacts that are no crashes.
    float collisionPause = 0;
    Vec3 wheels_lastMovedPos;
    /// Seconds for which the wheels of a parked car that was pushed still turn.
    float wheels_moving = 0;
};

/// A kind of vehicle that a streamer can make.
struct VehicleTemplate {
    int modelId = 0;
    Template build;

    explicit operator bool() const { return static_cast<bool>(build); }
    /// A new vehicle, switched off.
    VehicleInfo& Make() const;
};

/// Null if none has that id.
const VehicleTemplate* FindVehicleTemplate(const std::vector<VehicleTemplate>& templates, int modelId);
/// Content leaves a template empty for a model that it cannot make; the problem names that model.
void RequireTemplates(Wiring& wiring, const std::vector<VehicleTemplate>& templates, std::string_view field);

}  // namespace corvadine
