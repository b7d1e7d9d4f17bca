/*
 * Keeps the proxy and its hull on the player or his vehicle, and reports to the controller the
 * doors that it meets while he rides. Each frame Update copies the pose unless frozen; Follow
 * notices the change between foot and vehicle, refits the hull and, as he gets in, replays the
 * trigger that he is in.
 */
#include "player/player_position.h"

#include "core/mode.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/movement/fp_controller.h"
#include "player/player_controller.h"
#include "world/streaming/map_streamer.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr int framesBetweenGroundMoves = 30;
constexpr float groundHeight = -3;
constexpr Vec3 groundMin{-500, groundHeight, -350};
constexpr Vec3 groundMax{400, groundHeight, 690};
constexpr Vec3 groundParking{9999, 9999, 9999};

}  // namespace

void PlayerPosition::Validate(Wiring& wiring) const {
    wiring.Require(Player, "Player");
    wiring.Require(ground, "ground");
    wiring.Require(hull, "hull");
}

void PlayerPosition::OnCreate() {
    playerController = PlayerController::Instance();
    FitHull();
    MapStreamer::Instance()->SetPlayerPosition(*this);
}

Vec3 PlayerPosition::GetPlayerPosition(bool fromFoot) const {
    return fromFoot ? position() + Vec3::down * centreHeight : position();
}

float PlayerPosition::GetPlayerRotation() const {
    return transform().EulerAngles().y;
}

void PlayerPosition::SetPlayerPosition(Vec3 position, Vec3 rotation, bool sameRotation, bool playerOnly) {
    Player->transform().SetPose(position, sameRotation ? Player->transform().Rotation() : Quat::Euler(rotation));
    // Unless frozen, Follow overwrites this at the next Update, with the vehicle's pose if he
    // still rides; hence the freeze around getting in and out.
    if (!playerOnly) transform().SetPosition(position);
    playerController->fp_Controller->ForgetFall();
    if (InMultiplayer()) playerController->playerCharacterInfo->mpTeleportToggle = true;
}

void PlayerPosition::Update() {
    if (!freeze) Follow();
    if (Time::FrameNumber() % framesBetweenGroundMoves == 0) MoveGround();
}

void PlayerPosition::Follow() {
    const VehicleInfo* vehicle = playerController->IsInVehicle() ? playerController->currentVehicle.get() : nullptr;
    const Pose pose = (vehicle ? vehicle->transform() : Player->transform()).WorldPose();
    transform().SetPose(pose.position, pose.rotation);

    if (inVehicle == (vehicle != nullptr)) return;
    inVehicle = !inVehicle;
    FitHull();
    // A door that he stood at as he got in would otherwise go unnoticed.
    if (inVehicle && inTrigger) OnTriggerEnter(*inTrigger);
}

void PlayerPosition::FitHull() {
    const Bounds& box = inVehicle ? hullInVehicle : hullOnFoot;
    hull->SetSize(box.Size());
    hull->SetCenter(box.Center());
}

void PlayerPosition::MoveGround() {
    // groundMin and groundMax share one height, so the floor stays at -3: a player at 450, 12, 700
    // puts it at 400, -3, 690. While frozen it is parked far away.
    ground->transform().SetPosition(freeze ? groundParking : Min(Max(position(), groundMin), groundMax));
}

void PlayerPosition::OnTriggerEnter(Collider& other) {
    // It is stored on foot as well, because Follow needs it when he gets in.
    inTrigger = other;
    if (inVehicle && other.HasTag(Tag::Door)) inVehicleTrigger = playerController->EnteredDoorArea(other.object());
}

void PlayerPosition::OnTriggerStay(Collider& other) {
    // inVehicleTrigger holds the answer of EnteredDoorArea, so a door that cannot be used from a
    // vehicle is left alone.
    if (inVehicle && inVehicleTrigger && other.HasTag(Tag::Door)) playerController->UpdateDoor();
}

void PlayerPosition::OnTriggerExit(Collider& other) {
    inTrigger = nullptr;
    if (!inVehicle || !other.HasTag(Tag::Door)) return;
    playerController->ExitedDoorArea();
    inVehicleTrigger = false;
}

}  // namespace corvadine
