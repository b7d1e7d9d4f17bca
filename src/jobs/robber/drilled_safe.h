#pragma once

#include <optional>

#include "jobs/framework/moving_props.h"

namespace corvadine {

class TheDrill;

/// The streamed props of a shop's safe. Whatever is not loaded is skipped.
class DrilledSafe {
public:
    explicit DrilledSafe(SafeSwing swing) : swing(swing) {}

    Vec3 safeDoorOpenSpeed = defaultSafeDoorOpenSpeed;

    /// Takes a prop by its `SafeElement`. The door is shut unless the safe is being robbed.
    void Bind(int safeElement, Object& prop, bool beingRobbed);
    /// The door is shut, but only collides again once it has streamed in anew.
    void Reset();

    void MountDrill();
    /// Stops the drill and shows the cash; the routine swings the door.
    Routine Open();
    void MoveDrill(Vec3 position, Vec3 rotation);
    void ShowEmptied();

private:
    SafeSwing swing;
    Ref<RigidBody> safeDoor;
    Ref<TheDrill> theDrill;
    Ref<Object> theCash, theCashChange;
    /// Where the drill works, taken when it is first seen.
    std::optional<Pose> drillOriginalPose;
};

}  // namespace corvadine
