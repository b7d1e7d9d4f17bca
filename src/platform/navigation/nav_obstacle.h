#pragma once

#include "platform/navigation/nav_geometry.h"
#include "platform/scene/component.h"

namespace corvadine {

/// A box that agents step around. With `carving` it also cuts a hole into the navigation mesh once it is at rest, so
/// that paths lead around it.
class NavObstacle final : public Component {
public:
    /// Relative to the object.
    Vec3 centre;
    Vec3 size = Vec3::one;
    bool carving = false;
    /// It is at rest once it has stayed within this many metres for this many seconds.
    float moveThreshold = 0.5f;
    float timeToStationary = 1;

    bool IsCarved() const { return hole != 0; }

private:
    friend class NavMesh;

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    void CloseHole();
    NavBox WorldBox() const;

    Vec3 restingPlace;
    float restingTime = 0;
    Vec3 lastPosition;
    Vec3 velocity;
    unsigned hole = 0;
};

}  // namespace corvadine
