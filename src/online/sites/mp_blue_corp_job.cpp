/*
 * Shows the hacking console and the copying console from their networked statuses, and announces
 * when copying begins.
 */
#include "online/sites/mp_blue_corp_job.h"

#include "jobs/framework/console_copying.h"
#include "jobs/framework/console_hacking.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/site_elements.h"
#include "online/sites/mp_job.h"

namespace corvadine {

namespace {

enum ConsoleStatus { Idle, Busy, Done };

}  // namespace

void MPBlueCorpJob::OnPropUpdate(const Prop& prop) {
    // A status outside Idle to Done leaves the hacking console as it was, whereas the copying
    // console is hidden by it.
    if (prop.elementId == BlueCorpElement::HackingConsole && prop.status >= Idle && prop.status <= Done) {
        prop.object.Get<ConsoleHacking>()->hacking = prop.status == Busy;
        prop.object.SetActive(prop.status != Done);
    } else if (prop.elementId == BlueCorpElement::CopyingConsole) {
        prop.object.SetActive(prop.status == Busy || prop.status == Done);
        // When Done, the copying console stays visible but no longer runs; the hacking console
        // disappears at that point.
        prop.object.Get<ConsoleCopying>()->SetEnabled(prop.status == Busy);
    }
}

void MPBlueCorpJob::AnnounceStep(int step) {
    if (step != AccessGranted) return;
    heist::Notify(heist::Green("Access granted!"), "Wait in servers room until all data is copied!", {240, 40}, 5);
    jobInfo->jobStep = Copying;
}

}  // namespace corvadine
