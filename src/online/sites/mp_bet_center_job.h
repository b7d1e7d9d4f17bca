/*
 * A site built around one safe, with prop updates and step notices both handed to MPSafe.
 */
#pragma once

#include "jobs/framework/site_elements.h"
#include "online/sites/mp_safe.h"
#include "online/sites/mp_site.h"

namespace corvadine {

class MPBetCenterJob final : public MPSite {
public:
    MPBetCenterJob() : MPSite("Find the safe and mount the drill!", 190) {}

private:
    void OnPropUpdate(const Prop& prop) override {
        // Counts the id from the safe's door, which gives the SafeElement number that MPSafe
        // expects.
        safe.Update(*this, prop.elementId - BetCenterElement::SafeDoor, prop.object, prop.status);
    }
    void AnnounceStep(int step) override { MPSafe::AnnounceStep(step); }

    MPSafe safe{betCenterSwing, false};
};

}  // namespace corvadine
