/*
 * Holds the status of each networked object, and tells the players of changes. Robberies and door
 * commands both go through Change, which stores and broadcasts; OnRequest answers a client from
 * what is stored.
 */
#include "server/game/objects.h"

#include <bitset>
#include <utility>

namespace corvadine::server {

void Objects::Change(int siteId, std::span<const ElementChange> changes) {
    NetMsg_ObjectUpdate update;
    for (const ElementChange& change : changes) {
        const int objectId = SiteObjectIds(siteId)[change.element];
        // The stored and the sent status may differ: a one-off effect is broadcast, and its
        // afterwards value kept.
        statuses[objectId] = change.afterwards.value_or(change.status);
        update.objects.push_back({objectId, change.status});
    }
    if (!changes.empty()) roster.Broadcast(update);
}

void Objects::OnRequest(Player& player, const NetMsg_ObjectsUpdateRequest& request) {
    std::bitset<networkObjectCount> answered;
    NetMsg_ObjectUpdate update;
    for (int objectId : request.objects) {
        if (answered[objectId]) continue;
        answered.set(objectId);
        update.objects.push_back({objectId, statuses[objectId]});
        // A full message goes out at once, and the exchange leaves an empty one for the next
        // objects.
        if (update.objects.size() == NetMsg_ObjectUpdate::maxRecords) roster.Send(player, std::exchange(update, {}));
    }
    if (!update.objects.empty()) roster.Send(player, update);
}

void Objects::OnDoorCommand(const Player& player, int objectId, int status) {
    // The id must pass this check before ObjectInfo looks it up.
    if (!player.IsAlive() || !IsObjectId(objectId)) return;
    if (status != DoorStatus::Closed && status != DoorStatus::Open) return;
    const MpObjectInfo& door = ObjectInfo(objectId);
    if (!(player.IsCop() ? door.availableForCops : door.availableForRobbers)) return;
    Change(door.jobId, {{{door.elementId, status}}});
}

}  // namespace corvadine::server
