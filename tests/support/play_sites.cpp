/*
 * Walks the player into, through and out of the sites by tables of waypoints. The waypoints are
 * relative to the street door and InSite turns them into places in the world, while
 * OpenNearestDoor deals with whichever door he has come to. WalkToWork starts from the hall, so
 * EnterSite comes first; LeaveSite and WalkToCase place him themselves.
 */
#include <ranges>
#include "jobs/framework/door.h"
#include "jobs/framework/job_element.h"
#include "platform/scene/world.h"
#include "support/play.h"

namespace corvadine {

namespace {

using plan::SiteKind;

/// In metres east and north of a site's street door.
struct Waypoint {
    float x, z;
    /// A door is to be opened from here.
    bool atDoor = false;
};

/// From the hall to where the robber works.
std::vector<Waypoint> WayIn(SiteKind kind) {
    switch (kind) {
    // He goes to 5.5 metres east and 6.3 north of the street door, opens the door nearest to him
    // there, and only then walks on through it to 8.7 north.
    case SiteKind::GasStation: return {{2, 5.8f}, {5.5f, 6.3f, true}, {5.4f, 8.7f}, {2.2f, 8.4f}};
    case SiteKind::BetCenter: return {{0, 10}, {-7.3f, 10.8f, true}, {-7.2f, 14.6f}, {3, 14.6f}, {5.8f, 15.9f}};
    case SiteKind::JewelryStore:
        return {{0, 8}, {-0.5f, 10.8f, true}, {-0.5f, 13.6f}, {0.9f, 14.6f, true}, {4, 14.6f}, {6.8f, 15.9f}};
    case SiteKind::CentralBank:
        return {{0, 12}, {12, 14}, {12, 23.8f, true}, {12, 28}, {12, 34.8f}, {11.2f, 35, true}, {8, 35}, {2, 40.7f}};
    case SiteKind::Casino:
        return {{0, 9}, {-10, 9}, {-10, 28.8f, true}, {-10, 33}, {-10, 40.8f}, {-9.2f, 41, true}, {-6, 41}, {0, 45.7f}};
    case SiteKind::BlueCorp: return {{0, 10.8f, true}, {0, 38}, {9, 38}, {9, 38.8f, true}, {9, 42}, {9, 50.3f}};
    case SiteKind::PoliceStation:
        return {{0, 6.8f, true},    {0, 18.8f, true}, {0, 22.2f},       {-20, 22.2f}, {-20, 22.8f, true},
                {-20, 34.8f, true}, {-20, 38},        {8.8f, 38, true}, {14.5f, 38}};
    // Without a route WalkToWork leaves him where he stands.
    case SiteKind::WatchShop: break;
    }
    return {};
}

}  // namespace

// The offsets follow the world's axes and are not turned with the site. A negative z is on the
// street side: EnterSite stops at -1.1 and LeaveSite at 1.1, on either side of the same door.
Vec3 Play::InSite(plan::SiteId id, float x, float z) {
    const plan::Site& site = plan::SiteOf(id);
    return site.front.WithY(site.FloorLevel()) + Vec3{x, 0, z};
}

// An element's job id is the number of its site. The result is null if nothing matches, and DoorOf
// does not check for that, so it needs a door that exists.
Object* Play::ElementOf(plan::SiteId id, int elementId) {
    for (JobElement* element : FindAll<JobElement>(Search::All)) {
        if (element->jobId == static_cast<int>(id) && element->elementId == elementId) return &element->object();
    }
    return nullptr;
}

Door& Play::DoorOf(plan::SiteId id, int elementId) {
    return *ElementOf(id, elementId)->Get<Door>();
}

void Play::OpenNearestDoor(plan::SiteId id) {
    const auto distance = [id](int door) { return Distance(plan::SiteOf(id).openings[door].spot.position, Here()); };
    // Doors are numbered from 0 in the same order as the site's openings, so the index of the
    // nearest opening is also the door's element id.
    const Door& door = DoorOf(id, std::ranges::min(std::views::iota(0, plan::SiteOf(id).doorCount), {}, distance));
    // Somebody else may be opening it.
    WaitUntil("the door to come to rest", [&door] { return !door.isMoving; });
    if (!door.IsOpen()) UseDoor();
    // A door with a teleport is not waited for.
    if (!door.HaveTeleport()) WaitUntil("the door to open", [&door] { return door.IsOpen(); }, 3);
}

void Play::EnterSite(plan::SiteId id) {
    WalkTo(InSite(id, 0, -1.1f), 0.3f);
    OpenNearestDoor(id);
    WalkTo(plan::SiteOf(id).Hall().position);
}

void Play::WalkToWork(plan::SiteId id) {
    for (const Waypoint& point : WayIn(plan::SiteOf(id).kind)) {
        WalkTo(InSite(id, point.x, point.z), 0.3f);
        if (point.atDoor) OpenNearestDoor(id);
    }
}

void Play::LeaveSite(plan::SiteId id) {
    const plan::Site& site = plan::SiteOf(id);
    PlacePlayer(site.Hall());
    WalkTo(InSite(id, 0, 1.1f), 0.3f);
    OpenNearestDoor(id);
    if (!site.hasInterior) WalkTo(site.Doorstep().position);
}

void Play::WalkToCase(plan::SiteId id, int index) {
    const plan::ShowCase& showCase = plan::SiteOf(id).cases[index];
    // He starts 2.4 metres in front of the case and turned towards it: for a case with a yaw of 90
    // he gets 270.
    PlacePlayer({showCase.spot.Offset(0, 0, 2.4f), showCase.spot.yaw + 180});
    WalkTo(showCase.Reach().Center(), 0.4f);
    Face(showCase.PiecePosition(0));
    RunFor(0.2f);
}

}  // namespace corvadine
