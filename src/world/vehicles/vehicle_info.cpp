/*
 * Joins the parts of one vehicle: speed and engine calls go on to whichever controller it has,
 * while paint, lamps, doors and colliders are handled here. Start builds a separate follower body,
 * Update moves it after the vehicle, and switching off or destroying the vehicle does the same to
 * the follower. Being driven swaps the colliders through WearDrivingCollider, which also notes the
 * time, so that OnCollisionEnter can keep quiet about the contacts that the swap itself causes.
 * The functions at the end make new vehicles from templates.
 */
#include "world/vehicles/vehicle_info.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/mode.h"
#include "core/profile/player_data.h"
#include "core/tags.h"
#include "net/sync/mp_vehicle_identity.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/casts.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "player/character/character_info.h"
#include "world/sky/lightmaps_info.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/car_audio.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/heli_controller.h"

namespace corvadine {
namespace {

/// How far the second painted part is taken towards white.
constexpr float secondCoatTint = 0.2f;
constexpr float carExitMetres = 1.1f;
constexpr float helicopterExitMetres = 1.5f;

constexpr float quietSecondsAfterColliderChange = 0.2f;
/// The ground is not crashed into while it touches from within this many degrees of straight below.
constexpr float groundContactDegrees = 40;
constexpr float sqrSpeedOfFullVolume = 300;

// Squared, so a parked car must be shoved about 0.32 m before its wheels turn.
constexpr float pushedSqrMetres = 0.1f;
constexpr float pushedWheelsSeconds = 1;
/// A vehicle that is further than this from its follow collider was put there, and must not sweep what lies between.
constexpr float teleportMetres = 5;

// Terrain met at a steeper angle, such as a bank hit head on, goes on to the tag test and can
// still be heard.
bool IsSilent(const Collision& collision) {
    const Object& other = *collision.other;
    if (other.Layer() == Layer::Terrain && Angle(collision.normal, Vec3::up) < groundContactDegrees) return true;
    return other.HasTag(Tag::StreetProps) || other.HasTag(Tag::DestructiblePieces) || other.HasTag(Tag::Character);
}

}  // namespace

// Validate demands exactly one controller, so without a car's the helicopter's is returned
// unchecked.
VehicleController& VehicleInfo::Controller() const {
    if (carController) return *carController;
    return *heliController;
}

RigidBody& VehicleInfo::Body() const {
    return *Controller().m_Rigidbody;
}

// Null also when the identity is there but holds no record, so callers must test the result in
// either case.
MPVehicleInfo* VehicleInfo::NetworkRecord() const {
    return mpVehicleIdentity ? mpVehicleIdentity->mpVehicleInfo.get() : nullptr;
}

float VehicleInfo::GetSpeed() const {
    return Controller().CurrentSpeed;
}

bool VehicleInfo::EngineStarted() const {
    return Controller().EngineStarted;
}

void VehicleInfo::PowerEngine(bool value) {
    Controller().PowerEngine(value, false);
}

// A model without colours returns before Paint, as its car_Color_Parts may be empty.
void VehicleInfo::SetColor(int index) {
    if (car_Colors.empty()) return;
    currentColor = HasIndex(car_Colors, index) ? index : 0;
    Paint(car_Colors[currentColor]);
}

void VehicleInfo::SetColor(Color color) {
    if (car_Colors.empty()) return;
    currentColor = -1;
    Paint(color);
}

// The draw comes from the vehicle's own dice, so the same seed and the same earlier draws give the
// same paint.
void VehicleInfo::SetRandomColor() {
    SetColor(dice.Range(0, Count(car_Colors)));
}

// The second part moves a fifth of the way to white: a channel of 0.5 becomes 0.6. Its alpha is
// then set to 1, whatever the colour passed in had.
void VehicleInfo::Paint(Color color) {
    car_Color_Parts[0]->OwnMaterial()->color = color;
    car_Color_Parts[1]->OwnMaterial()->color = Lerp(color, Color::white, secondCoatTint).WithAlpha(1);
}

// The pair's value is the index of its first lamp, so reverseLights switches 2 and 3. Only the
// first is tested, which holds while both are switched together here. Validate promises four lamps
// for a car but none for a helicopter.
void VehicleInfo::SwitchLightPair(LightPair pair, bool on) {
    if (lights[pair]->IsActiveSelf() == on) return;
    lights[pair]->SetActive(on);
    lights[pair + 1]->SetActive(on);
}

void VehicleInfo::ShowNightLights() {
    lightsOn = true;
    if (beams && (helicopter() || !PlayerData::Instance()->GetBoolSetting(PlayerData::LowGraphics)))
        beams->SetActive(true);

    const LightmapsInfo* lightmaps = LightmapsInfo::Instance();
    // Validate demands lightsRenderer of a vehicle that has a lightmap id, so it is used here
    // without a test.
    if (const Renderer* lit = lightmaps ? lightmaps->FindVehicleLightmap(vehicleLightmapId) : nullptr) {
        lightsRenderer->lightmapIndex = lit->lightmapIndex;
        lightsRenderer->lightmapScale = lit->lightmapScale;
    }
}

void VehicleInfo::HideNightLights() {
    lightsOn = false;
    if (beams) beams->SetActive(false);
    if (lightsRenderer) lightsRenderer->lightmapIndex = noLightmap;
}

void VehicleInfo::LockVehicle() {
    locked = true;
    DisableEnterTrigger();
}

void VehicleInfo::UnlockVehicle() {
    locked = false;
    EnableEnterTrigger();
}

void VehicleInfo::EnableEnterTrigger() {
    enterTrigger->SetEnabled(true);
}

void VehicleInfo::DisableEnterTrigger() {
    enterTrigger->SetEnabled(false);
}

int VehicleInfo::GetExitPosition(int seat, Vec3& position, Vec3& rotation, int skippedSeat) const {
    seat = std::clamp(seat, 0, Count(seats) - 1);
    // Only the heading is kept, so that someone leaving a tilted vehicle still stands upright.
    rotation = {0, transform().EulerAngles().y, 0};

    const float reach = helicopter() ? helicopterExitMetres : carExitMetres;
    // Writes `position` even when the door is blocked, so a failed try must be followed by another
    // try or by the roof.
    const auto tryDoor = [&](int door, int skippedLayer) {
        const Transform& anchor = seats[door]->transform();
        const Vec3 side = anchor.Right() * (door % 2 == 1 ? reach : -reach);
        position = anchor.Position() + side;
        // The line runs half as far again as the standing place, which leaves room for the body:
        // 1.65 m for a car whose exit is at 1.1 m.
        return !CastLine(anchor.Position(), position + side / 2, ~MaskOf(skippedLayer, Layer::CameraObstacle),
                         Triggers::Ignore);
    };

    if (tryDoor(seat, Layer::IgnoreRaycast)) return seat;
    for (int door = 0; door < Count(seats); ++door) {
        if (door != seat && door != skippedSeat && tryDoor(door, Layer::PlayerPosition)) return door;
    }
    // The last resort is not tested for obstacles. It lies along the vehicle's own up axis, and
    // the seat returned is the one asked for, after clamping.
    position = seats[seat]->position() + transform().Up();
    return seat;
}

void VehicleInfo::EnableNavigationCarving() {
    carObstacle->carving = true;
}

void VehicleInfo::DisableNavigationCarving() {
    carObstacle->carving = false;
}

void VehicleInfo::PrepareForSingleplayerDrive(CharacterInfo* driver) {
    // The AI unlocks the doors as it lets go, so it goes first.
    if (carAI) carAI->SetEnabled(false);
    DisableEnterTrigger();
    currentDriver = driver;
    WearDrivingCollider(true);
    if (carAI && carAI->IsCopCar()) carAI->aiPoliceChase->ClearCops();
}

// A carAI that was switched off for the player stays off here.
void VehicleInfo::ClearAfterSingleplayerDrive() {
    EnableEnterTrigger();
    currentDriver = nullptr;
    WearDrivingCollider(false);
}

// The surface material doubles as the sign that the driving collider is worn. A repeated call
// therefore changes nothing and does not start the quiet time again.
void VehicleInfo::PrepareForMultiplayerDrive() {
    if (vehCollider && !vehCollider->SurfaceMaterial()) WearDrivingCollider(true);
}

void VehicleInfo::ClearAfterMultiplayerDrive() {
    if (vehCollider && vehCollider->SurfaceMaterial()) WearDrivingCollider(false);
}

void VehicleInfo::WearDrivingCollider(bool driven) {
    collisionPause = Time::Now();
    if (!vehCollider) return;
    vehCollider->SetSurfaceMaterial(driven ? std::optional(carPhysicMaterial) : std::nullopt);
    // Without boxes to take over, the close-fitting collider stays on when parked, or nothing
    // would be left to hit.
    vehCollider->SetEnabled(driven || simpleColliders.empty());
    for (Collider* box : simpleColliders) box->SetEnabled(!driven);
}

void VehicleInfo::OnVehicleUnstreamed(bool _static) {
    if (carAI) carAI->OnVehicleUnstreamed(_static);
}

void VehicleInfo::LeaveTraffic() {
    TrafficManager* traffic = TrafficManager::Instance();
    // The flag is cleared as it is read, so a second call cannot count the same vehicle out twice.
    if (!std::exchange(trafficVehicle, false) || !traffic) return;
    traffic->activeVehicles = std::max(0, traffic->activeVehicles - 1);
    if (vehicleType == VehicleType::PoliceCar)
        traffic->activePoliceVehicles = std::max(0, traffic->activePoliceVehicles - 1);
}

void VehicleInfo::Validate(Wiring& wiring) const {
    wiring.Require(helicopter() ? heliController && !carController : carController && !heliController,
                   "the one controller of its type");
    wiring.Require(carAudio, "carAudio");
    wiring.Require(carObstacle, "carObstacle");
    wiring.Require(cameraFocus, "cameraFocus");
    wiring.Require(driverFigure, "driverFigure");
    wiring.Require(enterTrigger, "enterTrigger");
    wiring.Require(colliderFC, "colliderFC");
    wiring.Require(lightsRenderer || vehicleLightmapId == noLightmap, "lightsRenderer");
    wiring.RequireAtLeast(seats, 1, "seats");
    wiring.RequireAtLeast(lights, helicopter() ? 0 : 4, "lights");
    if (!car_Colors.empty()) wiring.RequireCount(car_Color_Parts, 2, "car_Color_Parts");
}

void VehicleInfo::OnCreate() {
    dice = RandomStreamAt("vehicle", position());
    // The default of -1 is no valid index, so a vehicle with colours starts in its first one.
    SetColor(currentColor);
}

void VehicleInfo::OnEnable() {
    // The follower does not exist until Start has run, so an earlier enabling has nothing to
    // place.
    if (!colliderFCBody) return;
    colliderFCBody->transform().SetPose(position(), transform().Rotation());
    colliderFCBody->object().SetActive(true);
}

void VehicleInfo::Start() {
    colliderFCBody = Instantiate(colliderFC, position(), transform().Rotation()).Get<RigidBody>();
}

void VehicleInfo::Update() {
    if (PlayerData::Instance()->GetBoolSetting(PlayerData::Sound)) carAudio->UpdateAudio();
    MoveFollowCollider();
    if (carController) TurnParkedWheels();
}

void VehicleInfo::OnDisable() {
    if (colliderFCBody) colliderFCBody->object().SetActive(false);
}

void VehicleInfo::OnDestroy() {
    if (colliderFCBody) Destroy(colliderFCBody->object());
}

void VehicleInfo::MoveFollowCollider() const {
    if (SqrDistance(colliderFCBody->Position(), position()) > Square(teleportMetres))
        colliderFCBody->SetPosition(position());
    // After a jump this has no distance left to sweep; otherwise it is what pushes things aside.
    colliderFCBody->MovePosition(position());
    colliderFCBody->MoveRotation(transform().Rotation());
}

void VehicleInfo::TurnParkedWheels() {
    if (!visibleToCamera || EngineStarted()) {
        wheels_moving = 0;
        return;
    }

    const MPVehicleInfo* record = NetworkRecord();
    // In multiplayer only a record whose Authority is 1 lets a push start the wheels here.
    const bool movedHere = InSingleplayer() || (record && record->Authority() == 1);
    if (movedHere && wheels_moving <= 0 && SqrDistance(wheels_lastMovedPos, position()) > pushedSqrMetres) {
        // The mark moves only when a turn starts, so small shoves add up until they pass the
        // threshold, and steady pushing renews the turn each time it runs out.
        wheels_lastMovedPos = position();
        wheels_moving = pushedWheelsSeconds;
    }
    if (wheels_moving > 0) {
        wheels_moving -= Time::Delta();
        carController->OffWheelsSync();
    }
}

void VehicleInfo::OnCollisionEnter(const Collision& collision) {
    const float sqrSpeed = SqrLength(collision.relativeVelocity);
    // The AI hears of every contact, even those that make no sound.
    if (carAI) carAI->CollisionEnter(collision.other, sqrSpeed);
    if (Time::Now() - collisionPause < quietSecondsAfterColliderChange || IsSilent(collision)) return;
    // The volume follows the squared speed: 60 gives 0.2, while 30 or less gives 0.1 and 150 or
    // more gives 0.5.
    GameManager::Instance()->PlayCarCrashSound(collision.point, Clamp(sqrSpeed / sqrSpeedOfFullVolume, 0.1f, 0.5f));
}

// Needs a template that is not empty. The caller places the vehicle and then switches it on.
VehicleInfo& VehicleTemplate::Make() const {
    Object& vehicle = Instantiate(build);
    vehicle.SetActive(false);
    return *vehicle.Get<VehicleInfo>();
}

// The first of several with the same id wins. The pointer leads into `templates`, so it must not
// outlive a change to that list.
const VehicleTemplate* FindVehicleTemplate(const std::vector<VehicleTemplate>& templates, int modelId) {
    const auto found = std::ranges::find(templates, modelId, &VehicleTemplate::modelId);
    return found == templates.end() ? nullptr : &*found;
}

void RequireTemplates(Wiring& wiring, const std::vector<VehicleTemplate>& templates, std::string_view field) {
    for (const VehicleTemplate& vehicle : templates) {
        // Goes on after a problem, so that one pass names every model that fails.
        if (!vehicle) wiring.Report(field, fmt::format("cannot make model {}", vehicle.modelId));
    }
}

}  // namespace corvadine
