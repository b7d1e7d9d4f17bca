/*
 * Sorts trigger contacts by tag and passes them to the controller, which does the rest. A car is
 * offered on entry and again for as long as the contact lasts, while a door is announced once and
 * then updated.
 */
#include "player/fp_collisions.h"

#include "core/tags.h"
#include "platform/physics/collider.h"
#include "player/player_controller.h"

namespace corvadine {

void FP_Collisions::Validate(Wiring& wiring) const {
    wiring.Require(playerController, "playerController");
}

void FP_Collisions::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tag::Car)) playerController->OfferNearestVehicle(other);
    if (other.HasTag(Tag::Door)) playerController->EnteredDoorArea(other.object());
}

void FP_Collisions::OnTriggerStay(Collider& other) {
    if (other.HasTag(Tag::Car)) playerController->OfferNearestVehicle(other);
    if (other.HasTag(Tag::Door)) playerController->UpdateDoor();
}

void FP_Collisions::OnTriggerExit(Collider& other) {
    // The collider goes along, to tell which car was left.
    if (other.HasTag(Tag::Car)) playerController->HideEnterVehicleButton(&other);
    if (other.HasTag(Tag::Door)) playerController->ExitedDoorArea();
}

}  // namespace corvadine
