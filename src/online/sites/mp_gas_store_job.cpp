/*
 * Shows the cash and the two drawers of the registers, each drawer moving relative to a closed
 * position remembered from its first update.
 */
#include "online/sites/mp_gas_store_job.h"

#include "jobs/framework/moving_props.h"
#include "jobs/framework/site_elements.h"

namespace corvadine {

void MPGasStoreJob::OnPropUpdate(const Prop& prop) {
    switch (prop.elementId) {
    case GasStationElement::Drawer1: UpdateDrawer(prop, drawer1Pos); break;
    case GasStationElement::Drawer2: UpdateDrawer(prop, drawer2Pos); break;
    case GasStationElement::DrawerCash1:
    case GasStationElement::DrawerCash2:
    case GasStationElement::CashSingle: prop.ShowAt(1); break;
    }
}

void MPGasStoreJob::UpdateDrawer(const Prop& drawer, Vec3& closedPosition) {
    enum { Closed, Open };
    // Must come before both moves below. Taken after an opening, it would record the open position
    // as the closed one.
    if (closedPosition == Vec3::zero) closedPosition = drawer.object.transform().LocalPosition();
    if (drawer.status == Open) Run(OpenDrawer(drawer.object, closedPosition));
    if (drawer.status == Closed) drawer.object.transform().SetLocalPosition(closedPosition);
}

}  // namespace corvadine
