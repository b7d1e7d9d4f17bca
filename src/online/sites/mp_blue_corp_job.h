/*
 * Declares a site with a hacking and a copying console on top of the shared MPSite flow.
 */
#pragma once

#include "online/sites/mp_site.h"

namespace corvadine {

class MPBlueCorpJob final : public MPSite {
public:
    MPBlueCorpJob() : MPSite("Find the servers room!", 140) {}

private:
    // AccessGranted arrives in a server record; Copying is set locally once access has been
    // announced.
    enum Step { AccessGranted = 4, Copying };

    void OnPropUpdate(const Prop& prop) override;
    void AnnounceStep(int step) override;
};

}  // namespace corvadine
