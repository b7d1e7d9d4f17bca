/*
 * Switches a ragdoll's bodies between simulated and kinematic. Starting also activates the object
 * and stopping deactivates it, while pausing leaves it active, so it still counts as taken from
 * the pool.
 */
#include "player/character/ragdoll.h"

#include "platform/physics/rigid_body.h"

namespace corvadine {

void Ragdoll::Validate(Wiring& wiring) const {
    wiring.RequireCount(bodies, partCount, "bodies");
    wiring.RequireCount(colliders, partCount, "colliders");
}

void Ragdoll::StartBodies() {
    SetSimulated(true);
    object().SetActive(true);
}

void Ragdoll::StopBodies() {
    SetSimulated(false);
    object().SetActive(false);
}

void Ragdoll::PauseBodies() {
    SetSimulated(false);
}

void Ragdoll::SetSimulated(bool on) {
    for (const Ref<RigidBody>& body : bodies) body->SetKinematic(!on).useGravity = on;
}

}  // namespace corvadine
