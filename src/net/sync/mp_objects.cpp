/*
 * Remembers each object's last status by id and brings its loaded scene part in line with it.
 * Status and part can arrive in either order: whichever comes second triggers the sync, and a part
 * that loads with no status known makes the client request one.
 */
#include "net/sync/mp_objects.h"

#include "core/messages.h"
#include "jobs/framework/door.h"
#include "jobs/framework/job_element.h"
#include "net/client/mp_client.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "platform/scene/time.h"

namespace corvadine {

namespace {

constexpr float freshSeconds = 1;

void SyncDoor(Door& door, int status, bool atOnce) {
    if (status == DoorStatus::Locked) {
        door.FastClose();
        door.LockDoor();
        return;
    }
    door.UnlockDoor();
    // A teleport is only ever locked or unlocked.
    if (door.HaveTeleport()) return;
    // The IsOpen checks give a repeated status no effect on the door's movement.
    if (status == DoorStatus::Open && !door.IsOpen()) atOnce ? door.FastOpen() : door.OpenDoor();
    if (status == DoorStatus::Closed && door.IsOpen()) atOnce ? door.FastClose() : door.CloseDoor();
}

}  // namespace

bool MpObject::IsFresh() const {
    return Time::Now() - lastUpdated < freshSeconds;
}

MPObjects::MPObjects() {
    // Fills only the static half of the row; the status fields keep their defaults.
    for (int id = 0; id < networkObjectCount; ++id) static_cast<MpObjectInfo&>(mpObjects[id]) = ObjectInfo(id);
}

void MPObjects::ObjectStatusChanged(int objectId, int status) {
    if (!IsObjectId(objectId)) return;
    MpObject& row = mpObjects[objectId];
    row.status = status;
    row.lastUpdated = Time::Now();
    // The flag is raised after this call, so the first status is applied at once and later ones
    // use the ordinary door movement.
    ObjectStatusSync(objectId, !row.statusEverUpdated);
    row.statusEverUpdated = true;
}

void MPObjects::ObjectLoaded(JobElement& elm) {
    MpObject& row = mpObjects[elm.objectId];
    row.jobElement = elm;
    if (row.statusEverUpdated) {
        ObjectStatusSync(elm.objectId, true);
    } else {
        MPClient::Instance()->RequestMPObjectStatus(elm.objectId);
    }
}

void MPObjects::ObjectUnloaded(const JobElement& elm) {
    Ref<JobElement>& loaded = mpObjects[elm.objectId].jobElement;
    // A replacement part may have registered before the old one goes, and must then stay.
    if (loaded == &elm) loaded = nullptr;
}

void MPObjects::ObjectStatusSync(int objectId, bool fromLoading) {
    const MpObject& row = mpObjects[objectId];
    if (!row.jobElement) return;
    if (row.type == MpObjectTypes::Door) {
        if (Door* door = row.jobElement->object().Get<Door>()) SyncDoor(*door, row.status, fromLoading);
    } else if (MPJob* site = MPJobs::Instance()->JobInfo(row.jobId)) {
        // Only the element id is sent, so the row must already hold the new status.
        site->object().Send(Msg::OnJobElementUpdate, row.elementId);
    }
}

}  // namespace corvadine
