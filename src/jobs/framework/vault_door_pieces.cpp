/*
 * A blown door is staged from one slab and seven fragments, and each public method first goes
 * through `RestorePoses`, so it can be called in any state and more than once. `Explode` then
 * animates the fall, while the other two only set a final look.
 */
#include "jobs/framework/vault_door_pieces.h"

#include "core/game_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace corvadine {

namespace {

constexpr float blastNewtons = 200, blastRadius = 50, blastLift = 10;
constexpr float onlineDebrisSeconds = 10;

}  // namespace

void VaultDoorPieces::Validate(Wiring& wiring) const {
    wiring.Require(mainDoor, "mainDoor");
    wiring.RequireCount(pieces, pieceCount, "pieces");
    wiring.Require(explosion, "explosion");
}

void VaultDoorPieces::Explode() {
    if (!IsLive()) return ShowAsAlreadyExploded();
    // This must come before `Topple`, which takes the slab's current pose as the upright one to
    // fall from.
    RestorePoses();
    mainDoor->object().SetActive(true);
    Run(Topple());
    ShowPieces(true);
    for (RigidBody* piece : pieces) {
        piece->AddExplosionForce(blastNewtons, explosion->position(), blastRadius, blastLift);
    }
    if (GameController::Instance()->isMultiplayer) Run(ClearDebris());
}

void VaultDoorPieces::ShowAsAlreadyExploded() {
    RestorePoses();
    mainDoor->transform().SetPose(endPos, Quat::Euler(endRot));
    mainDoor->object().SetActive(true);
    ShowPieces(false);
}

void VaultDoorPieces::Hide() {
    RestorePoses();
    mainDoor->object().SetActive(false);
    ShowPieces(false);
}

void VaultDoorPieces::RestorePoses() {
    // A fall or a pending clean-up from an earlier blast would otherwise go on moving the slab or
    // hide the new fragments.
    StopAllRoutines();
    std::vector<Transform*> parts{&mainDoor->transform()};
    for (RigidBody* piece : pieces) parts.push_back(&piece->transform());
    for (size_t i = 0; i < parts.size(); ++i) {
        // The list grows only on the first call, when the index keeps meeting its end, up to eight
        // poses. Later calls find it full and only put the parts back. Index 0 is the slab, so the
        // order of `parts` must not change.
        if (i == originalPoses.size()) originalPoses.push_back(parts[i]->WorldPose());
        parts[i]->SetPose(originalPoses[i].position, originalPoses[i].rotation);
    }
}

void VaultDoorPieces::ShowPieces(bool shown) {
    for (RigidBody* piece : pieces) piece->object().SetActive(shown);
}

Routine VaultDoorPieces::Topple() {
    const Pose upright = mainDoor->transform().WorldPose();
    // Elapsed seconds serve directly as the blend factor, so the fall takes one second.
    for (float fallen = 0; fallen < 1;) {
        co_await EndOfFrame();
        fallen += Time::Delta();
        mainDoor->SetPosition(Lerp(upright.position, endPos, fallen));
        mainDoor->SetRotation(Slerp(upright.rotation, Quat::Euler(endRot), fallen));
    }
}

Routine VaultDoorPieces::ClearDebris() {
    co_await Seconds(onlineDebrisSeconds);
    ShowPieces(false);
}

}  // namespace corvadine
