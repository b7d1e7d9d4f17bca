#pragma once

#include <optional>

#include "jobs/framework/moving_props.h"

namespace corvadine {

class TheDrill;

/// Shows the networked statuses of a shop's safe.
class MPSafe {
public:
    /// The Jewelry Store lays its drill aside when it stops; the Bet Center leaves it on the door.
    MPSafe(SafeSwing swing, bool laysDrillAside) : swing(swing), laysDrillAside(laysDrillAside) {}

    Vec3 safeDoorOpenSpeed = defaultSafeDoorOpenSpeed;

    /// For a prop by its `SafeElement`. The door swings in a routine of `site`.
    void Update(Component& site, int safeElement, Object& prop, int status);
    static void AnnounceStep(int step);

private:
    void UpdateDoor(Component& site, RigidBody& door, int status);
    void UpdateDrill(TheDrill& drill, int status);

    SafeSwing swing;
    bool laysDrillAside;
    /// Where the drill works, taken when it is first seen.
    std::optional<Pose> drillOriginalPose;
    RoutineHandle swinging;
};

}  // namespace corvadine
