/*
 * Brings a safe's door, drill and cash into line with their networked statuses. Two things are
 * kept between updates: the routine that swings the door, and the pose in which the drill works.
 * An unknown status leaves the door and the drill alone, but hides the cash.
 */
#include "online/sites/mp_safe.h"

#include "jobs/framework/heist_notices.h"
#include "jobs/framework/site_elements.h"
#include "jobs/framework/the_drill.h"
#include "platform/physics/rigid_body.h"

namespace corvadine {

void MPSafe::Update(Component& site, int safeElement, Object& prop, int status) {
    switch (safeElement) {
    case SafeElement::Door: UpdateDoor(site, *prop.Get<RigidBody>(), status); break;
    case SafeElement::Drill: UpdateDrill(*prop.Get<TheDrill>(), status); break;
    case SafeElement::Cash:
    case SafeElement::CashChange: prop.SetActive(status == 1); break;
    }
}

void MPSafe::UpdateDoor(Component& site, RigidBody& door, int status) {
    enum { Shut, Open };
    if (status != Shut && status != Open) return;
    // An earlier swing has to end first, or it would go on moving a door that is being shut or
    // opened anew.
    swinging.Stop();
    if (status == Open) {
        swinging = site.Run(OpenSafeDoor(door, swing, safeDoorOpenSpeed));
    } else {
        ShutSafeDoor(door, swing);
        door.SetDetectsCollisions(true);
    }
}

void MPSafe::UpdateDrill(TheDrill& drill, int status) {
    enum { Hidden, Stopped, Working };
    // Taken once, before any move below. If it were taken after the drill was laid aside, Working
    // would start it in the wrong place.
    if (!drillOriginalPose) drillOriginalPose = drill.transform().WorldPose();
    switch (status) {
    case Hidden: drill.HideDrill(); break;
    case Stopped:
        drill.ShowDrill();
        drill.StopDrill();
        if (laysDrillAside) drill.MoveDrill(drillAsidePosition, drillAsideRotation);
        break;
    case Working:
        drill.ShowDrill();
        // The drill may still lie aside from an earlier stop, so it goes back to its working pose
        // before it starts.
        drill.MoveDrill(drillOriginalPose->position, drillOriginalPose->rotation.EulerAngles());
        drill.StartDrill();
        break;
    }
}

void MPSafe::AnnounceStep(int step) {
    using namespace heist;
    enum { DrillMounted = 4, SafeOpen };
    // Steps other than 4 and 5 show nothing. Being static, this leaves the site's jobStep as it
    // is.
    if (step == DrillMounted) Notify(Green("Drill Mounted!"), "Wait for the safe to break!", {150, 40}, 5);
    if (step == SafeOpen)
        Notify(Green("The safe is open!"), "Now you can collect the money from the safe!", {240, 38}, 6);
}

}  // namespace corvadine
