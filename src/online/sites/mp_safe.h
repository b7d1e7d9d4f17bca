#pragma once

#include "jobs/framework/moving_props.h"

namespace corvadine {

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
    void UpdateDrill(Object& prop, int status);

    SafeSwing swing;
    bool laysDrillAside;
    /// Zero until the drill has first been seen.
    Vec3 drillOriginalPos, drillOriginalRot;
};

}  // namespace corvadine
