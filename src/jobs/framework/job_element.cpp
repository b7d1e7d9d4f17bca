/*
 * Enters a streamed prop in the registry of the current mode when it starts, and reports its
 * removal when it is destroyed.
 */
#include "jobs/framework/job_element.h"

#include "core/game_controller.h"
#include "jobs/framework/jobs_manager.h"
#include "net/sync/mp_objects.h"

namespace corvadine {

void JobElement::Start() {
    if (GameController::Instance()->isSingleplayer) {
        if (JobsManager* registry = JobsManager::Instance(); registry && jobId != noJob)
            registry->JobElementCreated(*this);
    } else if (MPObjects* table = MPObjects::Instance()) {
        table->ObjectLoaded(*this);
    }
}

void JobElement::OnDestroy() {
    // The mode is not consulted here: whichever registry still exists is told.
    if (JobsManager* registry = JobsManager::Instance()) registry->JobElementUnloaded(*this);
    if (MPObjects* table = MPObjects::Instance()) table->ObjectUnloaded(*this);
}

}  // namespace corvadine
