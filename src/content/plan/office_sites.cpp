/*
 * Lays out two kinds of site whose rooms are larger than the building seen from the street: an
 * office tower and a police station. Each builder fills one SiteDraft in local metres, x east and
 * z north of the front door, calls MakeInterior before it adds a room, then places doors,
 * furniture, heist points and online rules, and returns the draft's site. The station's rooms and
 * furniture come from two helpers that write into the same draft, so their coordinates have to
 * agree with each other and with the posts that the builder sets afterwards.
 */
#include "content/plan/island.h"
#include "content/plan/site_draft.h"

namespace corvadine::plan {
namespace {

using enum FixtureKind;
using enum OpeningKind;

// The two lobbies pass higher figures of their own, 4.2 in the station and 5.5 in the tower.
constexpr float ceiling = 3.4f;

/// The way in: lobby, hallway, the long corridor, its west passage, the cell block, the evidence room.
void AddStationRooms(SiteDraft& draft) {
    HeistPlaces& heist = draft.site.heist;
    draft.AddRoom(RoomStyle::Precinct, {-8, 0, 8, 8}, 4.2f);
    // A braced list is evaluated from left to right, so the rooms are added in the order in which
    // the stages are stored. Each stage begins where the one before it ends: z 8 to 20, 20 to 24,
    // then 24 to 36. An Area leaves out its north edge, so a point at z = 20 is in the second
    // stage and no longer in the first.
    heist.stages = {draft.AddRoom(RoomStyle::Precinct, {-2, 8, 2, 20}, ceiling),
                    draft.AddRoom(RoomStyle::Precinct, {-22, 20, 22, 24}, ceiling),
                    draft.AddRoom(RoomStyle::Precinct, {-22, 24, -18, 36}, ceiling)};
    draft.AddRoom(RoomStyle::Cell, {-22, 36, 10, 40}, ceiling);
    heist.lootRoom = draft.AddRoom(RoomStyle::Steel, {10, 32, 22, 42}, ceiling);
    // Only the heist's copy of the volume shrinks; the room just added keeps its size. The loot
    // room then starts at x = 11, a metre in from the barred door at x = 10, so somebody in the
    // doorway does not count as inside.
    heist.lootRoom.area.minX += 1;

    // The first entry has to name Area, because the loop takes the element type of the list from
    // it; the bare braces after it are then converted.
    for (const Area& office : {Area{-18, 0, -8, 8},
                               {8, 0, 18, 8},
                               {-18, 8, -2, 20},
                               {2, 8, 18, 20},
                               {-6, 24, 4, 30},
                               {4, 24, 10, 30},
                               {18, 14, 22, 20}}) {
        draft.AddRoom(RoomStyle::Office, office, ceiling);
    }
    for (const Area& bare :
         {Area{-18, 24, -12, 30}, {-12, 24, -6, 30}, {10, 24, 16, 30}, {16, 24, 22, 30}, {-22, 14, -18, 20}}) {
        draft.AddRoom(RoomStyle::BackRoom, bare, ceiling);
    }
    // Four cells in a row, 5 metres wide each, fill x = -16 to 4. The bunk at x + 1.4 keeps clear
    // of the door at x + 3: in the first cell they are at -14.6 and -13.
    for (const float x : {-16.0f, -11.0f, -6.0f, -1.0f}) {
        draft.AddRoom(RoomStyle::Cell, {x, 31, x + 5, 36}, ceiling);
        draft.Furnish({{Bunk, x + 1.4f, 31.65f, north}});
    }

    // The order counts: the doors that open to cops alone are known by number, so adding or
    // removing an entry here would move them away from 16 to 19.
    draft.Doors({
        {SlidingDoor, 0, 8, north, 2},
        {SwingDoor, -8, 4, west},
        {SwingDoor, 8, 4, east},
        {SwingDoor, -2, 14, west},
        {SwingDoor, 2, 14, east},
        {SlidingDoor, 0, 20, north, 2},
        {SwingDoor, -14, 20, south},
        {SwingDoor, 14, 20, south},
        {SwingDoor, -20, 24, north},
        {BarredDoor, -20, 36, north},
        {SwingDoor, -15, 24, north},
        {SwingDoor, -9, 24, north},
        {SwingDoor, -3, 24, north},
        {SwingDoor, 7, 24, north},
    });
    // Doors 16 to 19 open to cops alone: the lockers, the armoury, the control room and the store.
    draft.Doors({{SwingDoor, 13, 24, north},
                 {BarredDoor, 19, 24, north},
                 {SwingDoor, 20, 20, south},
                 {SwingDoor, -20, 20, south}});
    // The first four belong to the cells of the loop above and repeat its x + 3 by hand, so a cell
    // that moves needs its door moved too. The last leads from the cell block to the evidence
    // room. Standing after the numbered doors, these leave their numbers alone.
    draft.Doors({{BarredDoor, -13, 36, south},
                 {BarredDoor, -8, 36, south},
                 {BarredDoor, -3, 36, south},
                 {BarredDoor, 2, 36, south},
                 {BarredDoor, 10, 38, east}});
}

void FurnishStation(SiteDraft& draft) {
    draft.Furnish({
        {Reception, 4.6f, 6, south},
        {Bench, -4.8f, 7.5f, south},
        {Bench, -4.8f, 0.5f, north},
        {Plant, 7.3f, 0.8f, south},
        {Desk, -15, 5.5f, south},
        {Cabinet, -17.55f, 2, east},
        {Desk, 15, 5.5f, south},
        {Cabinet, 17.55f, 2, west},
        {Desk, -14.5f, 11, north},
        {Desk, -10.5f, 11, north},
        {Desk, -6.5f, 11, north},
        {Desk, -10.5f, 17, south},
        {Desk, -6.5f, 17, south},
        {Cabinet, -17.55f, 15, east},
        {WaterCooler, -2.5f, 19.5f, south},
        {MeetingTable, 10, 13, south},
        {Screens, 17.75f, 13, west},
        {Plant, 2.8f, 8.8f, south},
        {Bench, 7, 20.5f, north},
        {Bench, -7, 20.5f, north},
        {Table, -15, 28, south},
        {Table, -9, 28, south},
        {Kitchen, 1, 29.5f, south},
        {Table, 1, 26.5f, south},
        {Desk, 7, 28.8f, south},
        {Lockers, 13, 29.6f, south, 5},
        {GunRack, 19, 29.65f, south, 4.8f},
        {Screens, 20, 14.25f, north, 3},
        {StorageRack, -20, 14.5f, north},
        {Bench, -5, 39.5f, south},
        {CashTable, 17, 37, west},
        {StorageRack, 16, 41.5f, south, 9},
        {StorageRack, 16, 32.5f, north, 9},
        {GunRack, 21.65f, 37, west, 4.8f},
    });
}

}  // namespace

Site BlueCorp() {
    SiteDraft draft(SiteId::BlueCorp, SiteKind::BlueCorp, "Blue Corp", {-55, groundLevel, 133});
    draft.Outside({.plot = {-22, 0, 22, 34}, .building = {-16, 0, 16, 30}, .height = 66});
    draft.Porch(Plant, {8, 13}, -3, {2, 0.7f, 2});
    // The rooms below reach z = 52 while the shell outside ends at z = 30, so they are laid out as
    // an interior and not within the building's own walls.
    draft.MakeInterior();
    Site& site = draft.site;
    draft.AddRoom(RoomStyle::Marble, {-12, 0, 12, 12}, 5.5f);
    draft.AddRoom(RoomStyle::Corridor, {-2, 12, 2, 36}, ceiling);
    draft.AddRoom(RoomStyle::Office, {-18, 12, -2, 27}, ceiling);
    draft.AddRoom(RoomStyle::Office, {2, 12, 14, 22}, ceiling);
    draft.AddRoom(RoomStyle::Shop, {2, 22, 14, 30}, ceiling);
    draft.AddRoom(RoomStyle::Office, {-14, 27, -2, 36}, ceiling);
    draft.AddRoom(RoomStyle::Corridor, {-16, 36, 16, 40}, ceiling);
    draft.AddRoom(RoomStyle::BackRoom, {-16, 40, -6, 47}, ceiling);
    // One volume serves as both, since the work and the loot share the server room.
    site.heist.lootRoom = site.heist.workRoom = draft.AddRoom(RoomStyle::Servers, {2, 40, 16, 52}, ceiling);
    // Each yaw points through the door, away from the lobby or corridor that it is reached from.
    draft.Doors({{SlidingDoor, 0, 12, north, 2},
                 {SwingDoor, -2, 19.5f, west},
                 {SwingDoor, 2, 15, east},
                 {SwingDoor, 2, 25, east},
                 {SwingDoor, -2, 31, west},
                 {SlidingDoor, 9, 40, north, 2},
                 {SwingDoor, -11, 40, north}});
    // The two west windows, 4 wide, cover z 13.5 to 17.5 and 21.5 to 25.5, which leaves the wall
    // between them for the door at 19.5.
    draft.Openings({{Arch, 0, 36, north, 3},
                    {Window, -2, 15.5f, west, 4},
                    {Window, -2, 23.5f, west, 4},
                    {Window, 2, 19, east, 4}});
    draft.Furnish({
        {Reception, -6, 8.5f, south},
        {Sofa, 11.3f, 4, west},
        {Sofa, 11.3f, 7.5f, west},
        {Sofa, -11.3f, 4, east},
        {Table, 8.6f, 5.8f, south},
        {Plant, -2.4f, 11.2f, south},
        {Plant, -11.2f, 11.2f, south},
        {WaterCooler, 11.5f, 10.2f, west},
        {Plant, -11.2f, 0.8f, south},
        {Plant, 11.2f, 0.8f, south},
        {Plant, 2.6f, 11.2f, south},
        {Screens, 7.5f, 11.75f, south},
        {Desk, -15, 15, north},
        {Desk, -11, 15, north},
        {Desk, -7, 15, north},
        {Desk, -15, 24, south},
        {Desk, -11, 24, south},
        {Desk, -7, 24, south},
        {Cabinet, -17.55f, 19.5f, east},
        {WaterCooler, -2.6f, 26.5f, south},
        {MeetingTable, 8.5f, 17, south},
        {Screens, 13.75f, 17, west},
        {Kitchen, 10.5f, 29.5f, south},
        {Fridge, 7.5f, 29.45f, south, 2},
        {Table, 9, 25.5f, south},
        {Desk, -11.5f, 31.5f, east},
        {Sofa, -7, 35.3f, south},
        {Plant, -13.2f, 35.2f, south},
        {Plant, -15.3f, 38, south},
        {Plant, 15.3f, 38, south},
        {StorageRack, -11, 46.5f, south, 9},
        {Crates, -14.8f, 41.5f, east},
        {ServerRack, 5, 44, south},
        {ServerRack, 13, 44, south},
        {ServerRack, 5, 47.5f, south},
        {ServerRack, 13, 47.5f, south},
        {ServerRack, 4.6f, 51.35f, south},
        {ServerRack, 13.4f, 51.35f, south},
        {Console, 9, 51.45f, south},
    });

    // In front of the console at z = 51.45, which faces south towards it.
    site.heist.workPoints = {draft.AtChest(9, 50.3f)};
    // Has to follow the line above, as front() needs a list that is not empty.
    site.heist.lootPoint = site.heist.workPoints.front();
    // The entries are all in the lobby and face north, into the building, while the posts run from
    // the far corridor back to the lobby.
    site.heist.policeEntries = draft.All({{-2, 4, north}, {2, 4, north}, {-3, 6, north}, {2.5f, 7, north}});
    site.heist.policePosts = draft.All({{3, 38, east}, {0, 30, north}, {-1, 10, north}, {8, 8, west}});
    site.staff = draft.All({{-6, 10, south}, {8, 9, south}, {0, 28, south}, {6, 38, west}});
    site.robberPosts =
        draft.All({{-6, 10, south}, {8, 9, south}, {0, 26, south}, {-10, 19.5f, east}, {5, 38, west}, {9, 46, south}});
    site.online = {.minCrew = 2,
                   .startTime = 20,
                   .maxTime = 600,
                   .robberyCooldown = 300,
                   .wantedTime = 120,
                   .moneyMin = 25000,
                   .moneyMax = 35000,
                   .highRiskRadius = 60};
    // `site` refers to a member of the local draft, so this copies it out before the draft is
    // destroyed.
    return site;
}

Site PoliceStation(SiteId id, std::string_view name, Vec3 front) {
    SiteDraft draft(id, SiteKind::PoliceStation, name, front);
    // The building stops at x = 16 and the plot at 45. The strip between is the yard, which has to
    // hold the vehicles at x = 20 to 35 and, at the first station, the helipad.
    draft.Outside({.plot = {-23, 0, 45, 57}, .building = {-16, 0, 16, 26}, .height = 13});
    draft.Porch(Pillar, {3.2f}, -2.8f, {0.5f, 3.6f, 0.5f});
    draft.Porch(Plant, {7, 13}, -1.4f, {1.8f, 0.7f, 1.8f});
    draft.MakeInterior();
    AddStationRooms(draft);
    FurnishStation(draft);

    Site& site = draft.site;
    // Towards the end of the front away from the yard, so that the raid's icon on the big map leaves the helicopter's
    // pad, in the yard's far corner, in sight.
    site.jobPosition = front + Vec3{-11, 0, 0};
    site.heist.lootPoint = draft.AtChest(15.3f, 37);
    // Inside the offices on both sides of the lobby and the hallway, each facing the middle, so
    // that police come in short of the long corridor.
    site.heist.policeEntries = draft.All({{-12, 4, east}, {12, 4, west}, {-10, 14, east}, {6, 17, west}});
    // Listed along the way in: long corridor, west passage, the kitchen beside it, cell block and
    // finally the evidence room.
    site.heist.policePosts = draft.All({{-9, 22, east},
                                        {9, 22, west},
                                        {-20, 28, south},
                                        {-20, 33, south},
                                        {-3, 27.5f, south},
                                        {-12, 38, west},
                                        {0, 38, west},
                                        {14, 38, west}});
    site.online = {.minCrew = 3,
                   .startTime = 25,
                   .maxTime = 600,
                   .robberyCooldown = 420,
                   .wantedTime = 180,
                   .moneyMin = 45000,
                   .moneyMax = 65000,
                   .highRiskRadius = 54};
    return site;
}

}  // namespace corvadine::plan
