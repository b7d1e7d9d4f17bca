#pragma once

#include "platform/scene/object.h"

namespace corvadine {

/// One hit of a shot or a blast. A shot reports one for each ray; that of a ray which missed has no `transform`.
/// A launcher's shot and a throw report none at all.
struct TargetHitInfo {
    /// The object of the collider's body, or else the collider's own.
    Ref<Object> transform;
    Vec3 point;
    /// From a blast to the middle of what it hit.
    float sqrDistance = 0;
    /// For the taser and the stun grenade, seconds.
    float damage = 0;
};

}  // namespace corvadine
