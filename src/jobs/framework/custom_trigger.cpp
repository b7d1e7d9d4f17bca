/*
 * Forwards trigger events to the owner, in a report that begins with the object that entered or
 * left.
 */
#include "jobs/framework/custom_trigger.h"

#include "platform/physics/collider.h"

namespace corvadine {

void CustomTrigger::Report(Message<TriggerReport> message, Collider& other) {
    if (!triggerEnabled) return;
    TriggerReport report{other.object()};
    if (sendInfo) {
        // Must come second, because TriggerOf reads entry 1.
        report.emplace_back(object());
        std::ranges::copy(object().Children(), std::back_inserter(report));
    }
    owner->Send(message, report);
}

}  // namespace corvadine
