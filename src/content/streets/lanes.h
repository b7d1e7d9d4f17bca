#pragma once

#include "platform/math/vec3.h"

namespace corvadine {
class TrafficLight;
class TrafficManager;
}  // namespace corvadine

namespace corvadine::content {

/// Builds the traffic manager with the lanes of every street of the plan, and the manager of their lights.
TrafficManager& BuildLanes();

/// Makes a light show the colour for cars that drive into a junction of the plan in this direction.
void BindTrafficLight(TrafficLight& light, int junctionIndex, Vec3 arrivingDirection);

}  // namespace corvadine::content
