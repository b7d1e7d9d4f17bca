/*
 * Runs the watch shop heist as a show case site, with prop element ids turned into case numbers
 * counted from WatchShopElement::Glass and no loot shown at the finish.
 */
#pragma once

#include "jobs/framework/site_elements.h"
#include "online/sites/mp_show_case_site.h"

namespace corvadine {

class MPWatchShopJob final : public MPShowCaseSite {
public:
    MPWatchShopJob() : MPShowCaseSite("Steall all the watches!", 140, ClientCommand::WatchAction) {}

private:
    void OnPropUpdate(const Prop& prop) override { UpdateCases(prop.elementId - WatchShopElement::Glass, prop); }
    bool ShowsLootAtFinish() const override { return false; }
};

}  // namespace corvadine
