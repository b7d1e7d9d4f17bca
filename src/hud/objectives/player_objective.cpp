/*
 * Turns collisions with one movable trigger sphere into messages to the job that owns the
 * objective. SetObjective places, sizes and activates the sphere, and Counts decides for both
 * entering and leaving whether a collider stands for the player. StopObjective switches the sphere
 * off and forgets the owner.
 */
#include "hud/objectives/player_objective.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "platform/physics/collider.h"
#include "player/character/character_info.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

/// An objective up to this size must be walked into.
constexpr float largestFootRadius = 10;

}  // namespace

void PlayerObjective::Validate(Wiring& wiring) const {
    wiring.Require(triggerCollider, "triggerCollider");
}

void PlayerObjective::SetObjective(Object* owner, Vec3 location, float radius) {
    transform().SetPosition(location);
    triggerCollider->SetRadius(radius);
    // Set before the sphere becomes active, since Counts turns down every collider while there is
    // no owner.
    objectiveOwner = owner;
    object().SetActive(true);
}

void PlayerObjective::StopObjective() {
    object().SetActive(false);
    objectiveOwner = nullptr;
}

void PlayerObjective::OnTriggerEnter(Collider& other) {
    if (Counts(other)) objectiveOwner->Send(Msg::OnObjectiveReached);
}

void PlayerObjective::OnTriggerExit(Collider& other) {
    if (Counts(other)) objectiveOwner->Send(Msg::OnObjectiveLeave);
}

// The player's own object counts at any radius. The vehicle he is in counts only above 10: a
// radius of 10 must be entered on foot, while 10.5 can be driven into.
bool PlayerObjective::Counts(Collider& other) const {
    if (!objectiveOwner) return false;
    const GameManager& game = *GameManager::Instance();
    if (&other.object() == game.Player) return true;
    const VehicleInfo* vehicle = game.playerCharacterInfo->inVehicle;
    return triggerCollider->Radius() > largestFootRadius && vehicle && other.Body() &&
           &other.Whole() == &vehicle->object();
}

}  // namespace corvadine
