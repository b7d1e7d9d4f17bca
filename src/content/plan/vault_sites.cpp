/*
 * Lays out the bank and the casino, the two sites robbed through a vault, in metres from the
 * street door, with x to the east and z to the north. Both plans set the outside first, go
 * underground with MakeInterior, and then add rooms, doors, plain openings and furniture in that
 * order. AddVault builds the strongroom that they share and derives the heist's work, loot and
 * eject points from the vault door's position. The people's marks come after the rooms that they
 * stand in.
 */
#include "content/plan/island.h"
#include "content/plan/site_draft.h"

namespace corvadine::plan {
namespace {

using enum FixtureKind;
using enum OpeningKind;

// The height of offices, corridors, steel rooms and the casino's side room. The larger halls give
// their own.
constexpr float ceiling = 3.8f;
// The radius has to reach the deepest corners. Those are the casino vault's, 6 m aside and 55 m
// in, or about 55.3 m from the door on the level. With 64 m they are still reached if the floor
// lies some 32 m down.
constexpr OnlineRules vaultRules{.minCrew = 2,
                                 .startTime = 20,
                                 .maxTime = 600,
                                 .robberyCooldown = 300,
                                 .wantedTime = 150,
                                 .moneyMin = 40000,
                                 .moneyMax = 60000,
                                 .highRiskRadius = 64};

/// The strongroom north of a vault door at (x, z).
void AddVault(SiteDraft& draft, float x, float z) {
    HeistPlaces& heist = draft.site.heist;
    // AddRoom gives a copy, so the trim below changes the heist's volume and not the room's walls.
    // With the bank's door at z 42 the room starts at 42 and the loot volume at 43.
    heist.lootRoom = draft.AddRoom(RoomStyle::Steel, {x - 6, z, x + 6, z + 8}, ceiling);
    // Far enough in that nobody reaches it through the shut door.
    heist.lootRoom.area.minZ += 1;
    // The work point is 1.3 m south of the door, so the room before the vault must already lie
    // there.
    heist.workPoints = {draft.AtChest(x, z - 1.3f)};
    heist.lootPoint = draft.AtChest(x, z + 3.4f);
    // The room before the vault must reach more than 4 m south of the door, or people would be put
    // out into a wall. In the bank this spot is z 38, in a room that starts at 32.
    heist.eject = draft.At({x, z - 4, north});
    // The vault door is added as an opening, so it stays out of the door count. The caller must
    // have added its doors by now.
    draft.Openings({{Vault, x, z, south, 2.8f}});
    // The long side boxes stand 0.4 m off the walls, and so do those at the back. The table, at 5
    // m in, stays clear of the loot point at 3.4 m.
    draft.Furnish({
        {CashTable, x, z + 5, south},
        {DepositBoxes, x - 5.6f, z + 4, east, 6},
        {DepositBoxes, x + 5.6f, z + 4, west, 6},
        {DepositBoxes, x, z + 7.6f, south, 10},
    });
}

}  // namespace

Site CentralBank() {
    SiteDraft draft(SiteId::CentralBank, SiteKind::CentralBank, "Central Bank", {35, groundLevel, 222});
    draft.Outside({.plot = {-24, 0, 24, 36}, .building = {-20, 0, 20, 32}, .height = 17});
    // Three distances make six pillars, and the plants flank them further out.
    draft.Porch(Pillar, {3.2f, 7.6f, 12}, -2.6f, {1.4f, 11, 1.4f});
    draft.Porch(Plant, {17}, -2.2f, {2.4f, 0.7f, 2.4f});
    // From here on the plan need not fit the building above: the bank's rooms run 50 m north,
    // while its building is 32 m deep.
    draft.MakeInterior();
    // A reference, so that fields set here and calls on the draft fill the same site.
    Site& site = draft.site;
    // Neighbouring rooms share an edge, as here at z 6, and what joins them must lie on that edge.
    // The site's walls are cut for each room from the one list of openings, so a single entry
    // opens both sides.
    draft.AddRoom(RoomStyle::Marble, {-5, 0, 5, 6}, 4.5f);
    draft.AddRoom(RoomStyle::Marble, {-16, 6, 16, 25}, 7.5f);
    draft.AddRoom(RoomStyle::Office, {-16, 25, 10, 30}, ceiling);
    draft.AddRoom(RoomStyle::Office, {-24, 13, -16, 25}, ceiling);
    draft.AddRoom(RoomStyle::Corridor, {10, 25, 14, 42}, ceiling);
    // It shares its east edge, x 10, with the corridor, and the barred door at z 35 is the way in.
    site.heist.workRoom = draft.AddRoom(RoomStyle::Steel, {-6, 32, 10, 42}, ceiling);
    // After the entrance and the exit these are doors 2, 3 and 4. As the index is the element id,
    // inserting one earlier renumbers the rest.
    draft.Doors({{SwingDoor, 12, 25, north}, {SwingDoor, -16, 19, west}, {BarredDoor, 10, 35, west, 1.5f}});
    // The hatches have the same x, z and width as the two counters below, so that the counters
    // fill them. The one at 2.5 spans -2 to 7. Move or resize them together. The last arch joins
    // the office behind them to the corridor.
    draft.Openings({{Arch, 0, 6, north, 5},
                    {Hatch, -9.5f, 25, north, 9},
                    {Hatch, 2.5f, 25, north, 9},
                    {Arch, 10, 27.6f, west, 1.8f}});
    // The vault spans x -4 to 8, within the north edge of the room before it, which runs from -6
    // to 10.
    AddVault(draft, 2, 42);
    // The four pillars stand in the main hall and so become 7.5 m high.
    draft.Furnish({
        {Atm, -4.5f, 2.2f, east},       {Atm, -4.5f, 3.6f, east},      {Bench, 4.5f, 3, west},
        {Counter, -9.5f, 25, south, 9}, {Counter, 2.5f, 25, south, 9}, {Pillar, -9, 11, south},
        {Pillar, 9, 11, south},         {Pillar, -9, 19, south},       {Pillar, 9, 19, south},
        {Reception, 0, 15, south},      {Sofa, -15.3f, 10, east},      {Sofa, -15.3f, 13.5f, east},
        {Sofa, 15.3f, 10, west},        {Sofa, 15.3f, 13.5f, west},    {Desk, 14, 19, west},
        {Bench, -5, 20, north},         {Bench, 5, 20, north},         {Table, -5.5f, 9.5f, south},
        {Table, 5.5f, 9.5f, south},     {Plant, -15.2f, 6.8f, south},  {Plant, 15.2f, 6.8f, south},
        {Plant, -15.2f, 23.4f, south},  {Plant, 15.2f, 23.4f, south},  {Cabinet, -12, 29.55f, south},
        {Cabinet, -8, 29.55f, south},   {Desk, -3, 29, south},         {Cabinet, 2, 29.55f, south},
        {WaterCooler, 6, 29.6f, south}, {Desk, -21.5f, 22, south},     {Sofa, -21, 13.7f, north},
        {Cabinet, -23.55f, 18, east},   {Plant, -16.9f, 24.2f, south}, {Desk, -4.6f, 35, east},
        {Lockers, 3, 32.4f, north},     {Crates, 8.6f, 41.2f, south},  {Plant, 13.3f, 41.3f, south},
    });

    // In the side office, through the west swing door. The yaw is dropped, as a refuge is just a
    // point.
    site.heist.refuge = draft.At({-20, 17, north}).position;
    site.heist.policeEntries = draft.All({{-2, 4, north}, {2, 4, north}});
    // The first mark is the clerk's, 1.3 m behind the reception desk and looking out over it. New
    // guards go after it.
    site.staff = draft.All({{0, 16.3f, south},
                            {-11, 15, east},
                            {11, 15, west},
                            {-7, 22.5f, south},
                            {10.5f, 22.5f, south},
                            {-19, 20.5f, east},
                            {-13, 27.5f, east}});
    // Spread through the building, so that a cop meets them a few at a time and not all at the door.
    site.robberPosts = draft.All({{-11, 13, south},
                                  {12, 16, south},
                                  {0, 18, south},
                                  {-19, 20.5f, east},
                                  {-13, 27.5f, east},
                                  {3, 27.5f, south},
                                  {12, 32, south},
                                  {12, 39, south},
                                  {-1, 38, east},
                                  {5, 39, south},
                                  {-13, 22, south},
                                  {10.5f, 22.5f, south}});
    // The last two face each other across the counter at z 25, one in the office and one in the
    // hall.
    site.bystanders = draft.All({{0, 16.3f, south}, {-9, 26.2f, south}, {-9, 23.6f, north}});
    site.online = vaultRules;
    return site;
}

Site Casino() {
    SiteDraft draft(SiteId::Casino, SiteKind::Casino, "Casino", {125, groundLevel, 614});
    draft.Outside({.plot = {-26, 0, 26, 40}, .building = {-22, 0, 22, 36}, .height = 15});
    draft.Porch(Pillar, {6}, -6, {0.7f, 4.4f, 0.7f});
    draft.Porch(Plant, {11, 18}, -3, {2, 0.7f, 2});
    draft.MakeInterior();
    Site& site = draft.site;
    draft.AddRoom(RoomStyle::Marble, {-6, 0, 6, 6}, 4.5f);
    draft.AddRoom(RoomStyle::Gaming, {-19, 6, 19, 30}, 6);
    draft.AddRoom(RoomStyle::Gaming, {19, 12, 29, 26}, ceiling);
    draft.AddRoom(RoomStyle::Office, {-8, 30, 10, 35}, ceiling);
    draft.AddRoom(RoomStyle::Corridor, {-12, 30, -8, 47}, ceiling);
    // The 3 m between this room and the office are solid. The way round is the arch at z 32.6 into
    // the corridor, then the barred door at z 41.
    site.heist.workRoom = draft.AddRoom(RoomStyle::Steel, {-8, 38, 8, 47}, ceiling);
    // Doors 2, 3 and 4, as in the bank. The sliding one is halfway along the side room's west
    // wall.
    draft.Doors({{SwingDoor, -10, 30, north}, {SlidingDoor, 19, 19, east, 2.2f}, {BarredDoor, -8, 41, east, 1.5f}});
    draft.Openings({{Arch, 0, 6, north, 6}, {Hatch, 1, 30, north, 10}, {Arch, -8, 32.6f, east, 1.8f}});
    AddVault(draft, 0, 47);
    // Slot machines at x -13.4 and -12.6 face away from each other and make a double row. The bar
    // at z 26.5 and the fridges at 29.45 leave a gap, where the robber at z 28 stands.
    draft.Furnish({
        {Plant, -5.2f, 5.2f, south},
        {Plant, 5.2f, 5.2f, south},
        {Sofa, -5.3f, 2.6f, east},
        {Atm, 5.5f, 2.6f, west},
        {Counter, 1, 30, south, 10},
        {SlotMachines, -18.45f, 12, east, 8},
        {SlotMachines, -18.45f, 23, east, 8},
        {SlotMachines, -13.4f, 12, west, 6},
        {SlotMachines, -12.6f, 12, east, 6},
        {SlotMachines, -13.4f, 22, west, 6},
        {SlotMachines, -12.6f, 22, east, 6},
        {SlotMachines, 11, 6.55f, north, 8},
        {SlotMachines, -12, 6.55f, north, 8},
        {CardTable, -4.2f, 18, west},
        {CardTable, 4.2f, 18, east},
        {Table, 10, 23.5f, south},
        {Sofa, 18.3f, 14.5f, west},
        {Plant, 18.2f, 6.8f, south},
        {Plant, -5.6f, 29.2f, south},
        {Plant, 7.6f, 29.2f, south},
        {Roulette, 0, 14, south},
        {Roulette, 0, 22, south},
        {CardTable, 10.5f, 13, south},
        {CardTable, 10.5f, 18.5f, south},
        {CardTable, 15.5f, 11, west},
        {Pillar, -6.5f, 12, south},
        {Pillar, 6.5f, 12, south},
        {Pillar, -6.5f, 24, south},
        {Pillar, 6.5f, 24, south},
        {Bar, 14, 26.5f, south, 8},
        {Fridge, 14, 29.45f, south, 6},
        {Plant, -18.2f, 29.2f, south},
        {CardTable, 25, 22, south},
        {Sofa, 28.3f, 16, west},
        {Sofa, 24.5f, 12.7f, north},
        {Plant, 28.2f, 12.8f, south},
        {Cabinet, -3, 34.55f, south},
        {DepositBoxes, 3, 34.6f, south},
        {Desk, 9, 32.5f, west},
        {Desk, 6.6f, 40.5f, west},
        {Lockers, 0, 38.4f, north},
        {Crates, -6.6f, 46.2f, south},
    });

    // In the side room, behind the sliding door and off the main floor.
    site.heist.refuge = draft.At({24, 17, north}).position;
    site.heist.policeEntries = draft.All({{0, 4, north}});
    site.staff = draft.All(
        {{0, 15.4f, south}, {-9, 17, east}, {14, 22, west}, {-5, 27.5f, south}, {23, 19, west}, {5, 32.5f, west}});
    // Four on the gaming floor, then one each behind the bar, in the office, in the corridor and
    // before the vault, so a cop meets them along the way in.
    site.robberPosts = draft.All({{-9.5f, 15, south},
                                  {8, 16, south},
                                  {0, 18, south},
                                  {-16, 18, east},
                                  {14, 28, south},
                                  {0, 32.3f, south},
                                  {-10, 36, south},
                                  {2, 43, west}});
    // The second looks north across the roulette table at z 14 to the clerk behind it.
    site.bystanders = draft.All({{0, 15.4f, south}, {0.6f, 12.6f, north}, {-11.5f, 12, west}});
    site.online = vaultRules;
    return site;
}

}  // namespace corvadine::plan
