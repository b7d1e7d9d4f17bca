#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class VehicleInfo;

/// Looks ahead of an AI car, a few times a second, for the first person or vehicle in its way.
class CarAIObstacles final : public Component {
public:
    /// The driver calls this in each physics step.
    void SearchObstacles(float vigilance);
    /// What the car is chasing is no obstacle.
    void IgnoreTarget(Object* target) { ignoreTarget = target; }

    bool Found() const { return m_HitDetect; }
    /// In metres.
    float Distance() const { return m_HitDistance; }
    Object* Obstacle() const { return m_Obstacle; }
    bool IsVehicle() const { return m_VehicleInfo; }

private:
    void OnDisable() override { Clear(); }
    void Clear();

    bool m_HitDetect = false;
    float m_HitDistance = 0;
    Ref<Object> m_Obstacle;
    /// The first vehicle among the obstacles since the way was last clear.
    Ref<VehicleInfo> m_VehicleInfo;
    float lastRaySearch = 0;
    Ref<Object> ignoreTarget;
};

}  // namespace corvadine
