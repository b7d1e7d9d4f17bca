/*
 * The safe goes through its robbery by plain calls: mount the drill, open, show it emptied, reset.
 * Props arrive through `Bind` in whatever order they stream in, so each later call checks the
 * references it uses.
 */
#include "jobs/robber/drilled_safe.h"

#include "jobs/framework/job_element.h"
#include "jobs/framework/site_elements.h"
#include "jobs/framework/the_drill.h"
#include "platform/physics/rigid_body.h"

namespace corvadine {

void DrilledSafe::Bind(int safeElement, Object& prop, bool beingRobbed) {
    switch (safeElement) {
    case SafeElement::Door:
        safeDoor = prop.Get<RigidBody>();
        // A door that streams in during the robbery keeps the pose and collisions it came with, as
        // it may already have been opened.
        if (beingRobbed) break;
        ShutSafeDoor(*safeDoor, swing);
        safeDoor->SetDetectsCollisions(true);
        break;
    case SafeElement::Drill:
        theDrill = prop.Get<TheDrill>();
        // Only the first sighting counts, since `MoveDrill` may have laid the drill aside by the
        // time a later one is bound.
        if (!drillOriginalPose) drillOriginalPose = prop.transform().WorldPose();
        theDrill->HideDrill();
        break;
    case SafeElement::Cash:
    case SafeElement::CashChange:
        (safeElement == SafeElement::Cash ? theCash : theCashChange) = prop;
        prop.SetActive(false);
        break;
    }
}

void DrilledSafe::Reset() {
    if (safeDoor) ShutSafeDoor(*safeDoor, swing);
    if (theDrill) {
        // The pose can be read without a check because `Bind` sets it together with `theDrill`.
        theDrill->MoveDrill(drillOriginalPose->position, drillOriginalPose->rotation.EulerAngles());
        theDrill->HideDrill();
    }
    ShowProp(theCash, false);
    ShowProp(theCashChange, false);
}

void DrilledSafe::MountDrill() {
    if (!theDrill) return;
    theDrill->ShowDrill();
    theDrill->StartDrill();
}

// This is no coroutine itself: the drill stops and the cash appears during the call, and only the
// swing waits for the caller to run the returned routine.
Routine DrilledSafe::Open() {
    if (theDrill) theDrill->StopDrill();
    ShowProp(theCash, true);
    return OpenSafeDoor(safeDoor, swing, safeDoorOpenSpeed);
}

void DrilledSafe::MoveDrill(Vec3 position, Vec3 rotation) {
    if (theDrill) theDrill->MoveDrill(position, rotation);
}

void DrilledSafe::ShowEmptied() {
    ShowProp(theCash, false);
    ShowProp(theCashChange, true);
}

}  // namespace corvadine
