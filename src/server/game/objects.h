#pragma once

#include <array>
#include <span>

#include "net/model/object_table.h"
#include "net/wire/world_messages.h"
#include "server/game/roster.h"

namespace corvadine::server {

/// A new status for one element of a site.
struct ElementChange {
    int element;
    int status;
    /// What is kept in its place when the status is a one-off effect, which latecomers must not see.
    std::optional<int> afterwards{};
};

/// The statuses of the doors and the job props.
class Objects {
public:
    explicit Objects(Roster& roster) : roster(roster) {}

    int StatusOf(int siteId, int element) const { return statuses[SiteObjectIds(siteId)[element]]; }
    /// Tells everyone.
    void Change(int siteId, std::span<const ElementChange> changes);

    void OnRequest(Player& player, const NetMsg_ObjectsUpdateRequest& request);
    void OnDoorCommand(const Player& player, int objectId, int status);

private:
    Roster& roster;
    std::array<int, networkObjectCount> statuses{};
};

}  // namespace corvadine::server
