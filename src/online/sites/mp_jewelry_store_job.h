/*
 * A site with both a safe and display cases, where the safe supplies the step notices and
 * MPShowCaseSite runs the cases.
 */
#pragma once

#include "jobs/framework/site_elements.h"
#include "online/sites/mp_safe.h"
#include "online/sites/mp_show_case_site.h"

namespace corvadine {

class MPJewelryStoreJob final : public MPShowCaseSite {
public:
    MPJewelryStoreJob() : MPShowCaseSite("Open the safe and steal the jewelry!", 190, ClientCommand::JewelryAction) {}

private:
    void OnPropUpdate(const Prop& prop) override {
        // Both handlers get each prop, with its id counted from their own first element. MPSafe
        // does nothing for a number that is no SafeElement.
        safe.Update(*this, prop.elementId - JewelryStoreElement::SafeDoor, prop.object, prop.status);
        UpdateCases(prop.elementId - JewelryStoreElement::Glass, prop);
    }
    void AnnounceStep(int step) override { MPSafe::AnnounceStep(step); }

    MPSafe safe{jewelryStoreSwing, true};
};

}  // namespace corvadine
