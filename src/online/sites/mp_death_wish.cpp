/*
 * Shows the raid's two cash props and tells whether the raid is running.
 */
#include "online/sites/mp_death_wish.h"

#include "jobs/framework/site_elements.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_job.h"

namespace corvadine {

bool MPDeathWish::InProgress() const {
    // The step alone is not enough: a raid whose crew places are all free does not count as
    // running.
    return jobInfo->jobStep >= JobData::Started && jobInfo->CrewCount() > 0;
}

void MPDeathWish::OnPropUpdate(const Prop& prop) {
    if (prop.elementId == RaidElement::Cash) prop.ShowAt(0);
    if (prop.elementId == RaidElement::CashChange) prop.ShowAt(1);
}

}  // namespace corvadine
