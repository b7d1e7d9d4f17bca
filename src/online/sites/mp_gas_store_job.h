#pragma once

#include "online/sites/mp_site.h"

namespace corvadine {

class MPGasStoreJob final : public MPSite {
public:
    MPGasStoreJob() : MPSite("Steal from the cash registers!", 160) {}

private:
    void OnPropUpdate(const Prop& prop) override;
    void UpdateDrawer(const Prop& drawer, Vec3& closedPosition);

    /// Local; zero until the drawer has first been seen.
    Vec3 drawer1Pos, drawer2Pos;
};

}  // namespace corvadine
