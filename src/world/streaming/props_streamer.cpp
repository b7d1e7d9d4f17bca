/*
 * Shows a group of props and its members by distance, within a budget of tests that the caller
 * hands down and gets back reduced. Top-level groups enter themselves in the map streamer's list
 * and pass the budget on to their nested groups. A pass may stop at any member, and streamIndex
 * holds the place until the next call.
 */
#include "world/streaming/props_streamer.h"

#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "world/streaming/map_streamer.h"

namespace corvadine {

void PropsStreamer::Validate(Wiring& wiring) const {
    // The streaming methods read the member at streamIndex before they compare it with the count,
    // so a list in use must not be empty.
    if (isMain) wiring.RequireAtLeast(props, 1, "props");
    if (haveChilds) wiring.RequireAtLeast(childs, 1, "childs");
    if (disableColliders && !haveChilds) wiring.RequireAtLeast(boxColliders, 1, "boxColliders");
}

void PropsStreamer::Start() {
    if (isMain) MapStreamer::Instance()->mainProps.emplace_back(this);
}

void PropsStreamer::OnDestroy() {
    if (MapStreamer* map = MapStreamer::Instance(); map && isMain) RemoveFirst(map->mainProps, this);
}

// So that a group which comes back into range shows its parts one by one, and not all in one frame.
void PropsStreamer::OnDisable() {
    for (PropsStreamer* group : props) group->object().SetActive(false);
    for (Object* child : childs) child->SetActive(false);
    if (!disableColliders) return;
    for (Collider* collider : boxColliders) collider->SetEnabled(false);
}

int PropsStreamer::Stream(int amount) {
    const MapStreamer& map = *MapStreamer::Instance();
    const Vec3 player = map.GetPlayerPosition();
    --amount;
    if (streamIndex == 0) {
        // Only a top-level group's reach shrinks while the city is hidden: 300 m becomes about 17
        // m.
        const bool inRange =
            SqrDistance(position(), player) < (isMain ? map.SqrReach(ownDistance) : Square(ownDistance));
        object().SetActive(inRange);
        if (!inRange) return amount;
    }
    if (isMain) return StreamGroups(amount);
    return haveChilds || disableColliders ? StreamMembers(amount, player) : amount;
}

int PropsStreamer::StreamGroups(int amount) {
    while (amount > 0) {
        // A result of 0 means that the nested group is not done, so streamIndex stays on it for
        // the next call.
        amount = props[streamIndex]->Stream(amount);
        if (amount > 0 && ++streamIndex == Count(props)) {
            streamIndex = 0;
            break;
        }
    }
    return amount;
}

int PropsStreamer::StreamMembers(int amount, Vec3 player) {
    for (; amount > 0; --amount) {
        if (haveChilds) {
            Object& child = *childs[streamIndex];
            child.SetActive(SqrDistance(child.position(), player) < Square(childsDistance));
        } else {
            Collider& collider = *boxColliders[streamIndex];
            collider.SetEnabled(SqrDistance(collider.position(), player) < Square(collidersDistance));
        }
        if (++streamIndex == (haveChilds ? Count(childs) : Count(boxColliders))) {
            streamIndex = 0;
            // The pass may have ended on the last unit, and 0 would read as unfinished. Whatever
            // was left, the caller goes on with 1.
            return 1;
        }
    }
    return amount;
}

}  // namespace corvadine
