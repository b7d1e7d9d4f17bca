#pragma once

#include <span>

namespace corvadine {

/// The doors and job props whose status the server owns are named 0 to `networkObjectCount` - 1.
constexpr int networkObjectCount = 128;
/// The site of the two doors that belong to no heist.
constexpr int noSite = -1;

enum class MpObjectTypes { Other, Door };

/// A door's status. What a prop's status means is up to its site.
struct DoorStatus {
    enum : int { Closed, Open, Locked };
};

/// What never changes about a networked object.
struct MpObjectInfo {
    MpObjectTypes type = MpObjectTypes::Other;
    int objectId = 0;
    int jobId = noSite;
    /// Its number within its site, where the doors come first.
    int elementId = 0;
    /// Who may work it, for a door.
    bool availableForCops = false;
    bool availableForRobbers = false;
};

constexpr bool IsObjectId(int objectId) {
    return objectId >= 0 && objectId < networkObjectCount;
}

const MpObjectInfo& ObjectInfo(int objectId);

/// The object ids of a site's elements, by element id. The site is 0 to 9, or `noSite`.
std::span<const int> SiteObjectIds(int jobId);

}  // namespace corvadine
