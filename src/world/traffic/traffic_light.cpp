/*
 * Shows a checkpoint's colour on a streamed model's lamps. Enabling links the two and copies the
 * present colour; from then on the checkpoint passes on its changes, until disabling breaks the
 * link.
 */
#include "world/traffic/traffic_light.h"

#include "world/streaming/light_hit_destroy.h"
#include "world/traffic/road_intersection.h"
#include "world/traffic/traffic_manager.h"

namespace corvadine {

void TrafficLight::Validate(Wiring& wiring) const {
    wiring.Require(redLight, "redLight");
    wiring.Require(yellowLight, "yellowLight");
    wiring.Require(greenLight, "greenLight");
    wiring.Require(destroyInfo, "destroyInfo");
}

void TrafficLight::OnEnable() {
    const TrafficManager* traffic = TrafficManager::Instance();
    if (!traffic) return;
    // Both indexes must be in range.
    checkpoint = traffic->intersections[intersectionId]->checkpoints[nearestCheckpoint];
    checkpoint->lightsController = this;
    // The colour may have changed while no model was linked.
    SetColor(checkpoint->getTrafficColor());
}

void TrafficLight::OnDisable() {
    // Another light may have taken over the link since, and keeps it.
    if (checkpoint && checkpoint->lightsController == this) checkpoint->lightsController = nullptr;
}

void TrafficLight::SetColor(TrafficColor newColor) {
    const bool works = !destroyInfo->IsDestroyed();
    greenLight->SetActive(works && newColor == TrafficColor::Green);
    yellowLight->SetActive(works && newColor == TrafficColor::Yellow);
    redLight->SetActive(works && newColor == TrafficColor::Red);
}

}  // namespace corvadine
