/*
 * Describes each kind of site as data for Robbery to work through: tracks of timed stages, with
 * the places to stand and the prop changes at their start and end. The numbers in the enums are
 * element indices within the site's own objects, and have to match them. Every track must end in
 * its single loot stage, because the share stolen is worked out from that.
 */
#include "server/game/robbery_script.h"

namespace corvadine::server {
namespace {

using enum Stage::Kind;

constexpr float reachMetres = 1.8f;

/// Where a robber can lay hands on a work point, which lies at chest height.
plan::Volume Reach(const plan::Site& site, int workPoint) {
    const Vec3 point = site.heist.workPoints[workPoint];
    // The work point has to lie in one of the site's rooms, whose area limits the reach, so that
    // nobody works from the room next door.
    const auto room = std::ranges::find_if(site.rooms, [&](const plan::Room& at) { return at.area.Contains(point); });
    return {plan::Area::Around(point.x, point.z, reachMetres, reachMetres).Clipped(room->area), site.inside.bottom,
            site.inside.top};
}

/// A register is reached over the counter from the shop floor as well as from behind it.
plan::Volume TillReach(const plan::Site& site, int till) {
    const Vec3 point = site.Till(till);
    return {plan::Area::Around(point.x, point.z, reachMetres, reachMetres).Clipped(site.inside.area),
            site.inside.bottom, site.inside.top};
}

// Each till is a track of its own, so two robbers can empty both in 6 seconds where one needs 12.
// Both tracks count for the same share, although the second clears two cash elements.
RobberyScript GasStation(const plan::Site& site) {
    enum { Drawer1 = 3, Drawer2, Cash1, Cash2, Cash3 };
    const Stage first{
        .kind = Loot, .seconds = 6, .place = TillReach(site, 0), .atStart = {{Drawer1, 1}}, .atEnd = {{Cash1, 0}}};
    const Stage second{.kind = Loot,
                       .seconds = 6,
                       .place = TillReach(site, 1),
                       .atStart = {{Drawer2, 1}},
                       .atEnd = {{Cash2, 0}, {Cash3, 0}}};
    return {.tracks = {{first}, {second}}, .cashElements = {Cash1, Cash2, Cash3}};
}

/// A safe's four elements follow each other from its door on.
RobberyScript Safe(const plan::Site& site, int door) {
    enum { Stopped = 1, Drilling };
    // For a door at 2, the drill is 3, the cash 4 and the change 5.
    const int drill = door + 1, cash = door + 2, change = door + 3;
    // Takes at least 4 + 30 + 12 = 46 seconds. The drill is used up when it is mounted, and it
    // runs on with nobody beside it, though the robbery ends if the whole crew leaves the site.
    const std::vector<Stage> stages{
        {.kind = Work,
         .seconds = 4,
         .place = Reach(site, 0),
         .task = HeistTask::MountDrill,
         .tool = SpecialItem::Drill,
         .atEnd = {{drill, Drilling}},
         .step = 4},
        {.kind = Wait, .seconds = 30, .atEnd = {{drill, Stopped}, {door, 1}}, .step = 5},
        {.kind = Loot, .seconds = 12, .place = Reach(site, 0), .atEnd = {{cash, 0}, {change, 1}}},
    };
    // Listed because it idles at 1, which the last stage turns to 0.
    return {.tracks = {stages}, .cashElements = {cash}};
}

RobberyScript JewelryStore(const plan::Site& site) {
    RobberyScript script = Safe(site, 4);
    // The safe takes up elements 4 to 7, and these two follow it.
    script.cases = {.glass = 8, .pieces = 9};
    return script;
}

RobberyScript Vault(const plan::Site& site) {
    enum { Door = 5, Bomb, Explosion, Cash, Change, DoorPieces };
    // The charge is planted at the work point but the looting takes place in the loot room, so the
    // crew has to move in between. The 20 seconds of waiting need nobody there.
    const std::vector<Stage> stages{
        {.kind = Work,
         .seconds = 4,
         .place = Reach(site, 0),
         .task = HeistTask::PlantC4,
         .tool = SpecialItem::C4,
         .atEnd = {{Bomb, 1}},
         .step = 4},
        {.kind = Wait,
         .seconds = 20,
         .atEnd = {{Bomb, 0}, {Door, 1}, {Explosion, 1, 0}, {DoorPieces, 1, 2}},
         .step = 6},
        {.kind = Loot, .seconds = 20, .place = site.heist.lootRoom, .atEnd = {{Cash, 0}, {Change, 1}}},
    };
    return {.tracks = {stages}, .cashElements = {Cash}};
}

RobberyScript BlueCorp(const plan::Site& site) {
    enum { HackingConsole = 9, CopyingConsole };
    // The hack needs no tool and leads straight to the looting, with no wait between. If the
    // hacker steps away, the console stays at 1 and his progress is kept.
    const std::vector<Stage> stages{
        {.kind = Work,
         .seconds = 15,
         .place = Reach(site, 0),
         .task = HeistTask::Hack,
         .atStart = {{HackingConsole, 1}},
         .atEnd = {{HackingConsole, 2}, {CopyingConsole, 1}},
         .step = 4},
        {.kind = Loot, .seconds = 30, .place = site.heist.lootRoom, .atEnd = {{CopyingConsole, 2}}},
    };
    // Names no cash elements, so all the props idle at 0.
    return {.tracks = {stages}};
}

RobberyScript Raid(const plan::Site& site) {
    enum { Evidence = 25, Leftovers };
    // No step is set, so the end of the looting is not announced by itself.
    const Stage loot{
        .kind = Loot, .seconds = 30, .place = site.heist.lootRoom, .atEnd = {{Evidence, 1}, {Leftovers, 1}}};
    return {.tracks = {{loot}}};
}

}  // namespace

RobberyScript ScriptFor(const plan::Site& site) {
    switch (site.kind) {
    case plan::SiteKind::GasStation: return GasStation(site);
    case plan::SiteKind::BetCenter: return Safe(site, 2);
    case plan::SiteKind::JewelryStore: return JewelryStore(site);
    case plan::SiteKind::Casino:
    case plan::SiteKind::CentralBank: return Vault(site);
    // Has no tracks: its share stolen comes from the display pieces alone.
    case plan::SiteKind::WatchShop: return {.cases = {{.glass = 3, .pieces = 4}}};
    case plan::SiteKind::BlueCorp: return BlueCorp(site);
    case plan::SiteKind::PoliceStation: return Raid(site);
    }
    // Other kinds get an empty script, without stages or cases.
    return {};
}

}  // namespace corvadine::server
