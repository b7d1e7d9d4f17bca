/*
 * Lays out the smaller sites, whose rooms fit exactly inside the building seen from the street:
 * gas stations, a betting shop, a jeweller and a watch shop. Each builder fills a SiteDraft in
 * local metres from the front door, adding rooms, then doors and openings, then cases and
 * furniture, and afterwards sets heist points, people and online rules on the draft's site before
 * returning a copy. Volumes returned by AddRoom are kept only where the heist needs them as its
 * work room. Room edges, doors and furniture are separate numbers that have to be changed
 * together.
 */
#include "content/plan/island.h"
#include "content/plan/site_draft.h"

namespace corvadine::plan {
namespace {

using enum FixtureKind;
using enum OpeningKind;

// The height of every room in these shops, as none of them has a taller lobby.
constexpr float ceiling = 3.6f;

// Shared by the three shops that differ only in their takings. The gas station spells out lower
// figures of its own.
constexpr OnlineRules ShopRules(int moneyMin, int moneyMax) {
    return {.minCrew = 1,
            .startTime = 15,
            .maxTime = 420,
            .robberyCooldown = 180,
            .wantedTime = 90,
            .moneyMin = moneyMin,
            .moneyMax = moneyMax,
            .highRiskRadius = 35};
}

}  // namespace

// Serves both gas stations. The id picks the canopy's position, so it has to be a valid index into
// fuelStationPositions, and the shop's door is put 14 metres north of it.
Site GasStation(SiteId id) {
    const Vec3 pumps = fuelStationPositions[static_cast<int>(id)];
    SiteDraft draft(id, SiteKind::GasStation, "Gas Station", {pumps.x, groundLevel, pumps.z + 14});
    draft.Outside({.plot = {-23, 0, 23, 17}, .building = {-8, 0, 8, 14}, .height = 4.6f});
    draft.AddRoom(RoomStyle::Shop, {-8, 0, 8, 7.5f}, ceiling);
    // The strip behind the counter, kept because it becomes the work room below.
    const Volume tills = draft.AddRoom(RoomStyle::Shop, {-8, 7.5f, 8, 10.5f}, ceiling);
    draft.AddRoom(RoomStyle::BackRoom, {-8, 10.5f, 8, 14}, ceiling);
    draft.Doors({{SlidingDoor, 0, 0, north, 2.2f}, {SwingDoor, 5.5f, 7.5f, north}, {SwingDoor, -6, 10.5f, north}});
    // The hatch has the same middle and width as the counter furnished below, 7 metres about x =
    // 0. It ends at 3.5, which leaves the wall beyond it for the staff door at 5.5.
    draft.Openings({{Hatch, 0, 7.5f, north, 7}, {Window, -4.9f, 0, north, 4.6f}, {Window, 4.9f, 0, north, 4.6f}});
    // FuelStationOf looks up the CanisterRack among these and builds the place where canisters are
    // offered around it, so it has to stay, and to stay against the east wall facing west.
    draft.Furnish({
        {Counter, 0, 7.5f, south, 7},
        {Shelf, -4.2f, 2.2f, north},
        {Shelf, -4.2f, 4.7f, north},
        {Shelf, 3.6f, 3.4f, west, 2.6f},
        {Fridge, -7.45f, 3.8f, east, 5},
        {CanisterRack, 7.55f, 2.6f, west},
        {Atm, 7.5f, 5.4f, west},
        {StorageRack, 0, 10, south, 6},
        {Cabinet, 7.55f, 9.2f, west},
        {StorageRack, -1, 13.5f, south},
        {StorageRack, 2.2f, 13.5f, south},
        {Crates, 6.8f, 13.2f, south},
        {Crates, 4.5f, 11.3f, north},
    });

    // Adjusting the counter has to wait until Furnish has added it: the search takes the first
    // fixture of that kind and uses the result unchecked, so a counter has to exist.
    Site& site = draft.site;
    // A shop's counter, shallow enough that a robber who walks up to a register reaches it from the shop floor as
    // well as from behind, without having to press himself against the counter.
    std::ranges::find(site.fixtures, Counter, &Fixture::kind)->size.z = 0.6f;
    // Seen on a map from behind its block, a mark on the shop's door reads as a way in through the shops in between.
    site.jobPosition = {pumps.x, groundLevel, pumps.z};
    // The two registers, 0.9 behind the counter's line at z = 7.5 and 2.2 to either side of its
    // middle.
    site.heist.workPoints = {draft.AtChest(2.2f, 8.4f), draft.AtChest(-2.2f, 8.4f)};
    site.heist.workRoom = tills;
    site.staff = draft.All({{0, 8.7f, south}});
    site.robberPosts = draft.All({{0.5f, 5.6f, south}, {-1.5f, 8.8f, south}, {5.6f, 4.5f, west}});
    // The cashier leaves room to get past him, from one register to the other.
    site.bystanders = draft.All({{0, 8.25f, south}, {-6.3f, 3.5f, west}});
    site.online = {.minCrew = 1,
                   .startTime = 10,
                   .maxTime = 240,
                   .robberyCooldown = 120,
                   .wantedTime = 60,
                   .moneyMin = 1000,
                   .moneyMax = 3000,
                   .highRiskRadius = 30};
    return site;
}

Site BetCenter() {
    SiteDraft draft(SiteId::BetCenter, SiteKind::BetCenter, "Bet Center", {-152, groundLevel, 33});
    draft.Outside({.plot = {-11, 0, 11, 20}, .building = {-9, 0, 9, 18}, .height = 8});
    draft.AddRoom(RoomStyle::Gaming, {-9, 0, 9, 12}, ceiling);
    const Volume tills = draft.AddRoom(RoomStyle::Office, {-9, 12, 2, 18}, ceiling);
    // Joined to the tills by an arch without a door, so the two are treated as one work room
    // further down.
    const Volume safeRoom = draft.AddRoom(RoomStyle::BackRoom, {2, 12, 9, 18}, ceiling);
    draft.Doors({{SlidingDoor, 0, 0, north, 2.2f}, {SwingDoor, -7.3f, 12, north}});
    // Hatch and counter match again, 6 metres about x = -2, so they span -5 to 1 and stay clear of
    // the staff door at -7.3.
    draft.Openings({{Hatch, -2, 12, north, 6},
                    {Arch, 2, 14.6f, east, 1.8f},
                    {Window, -5.4f, 0, north, 5},
                    {Window, 5.4f, 0, north, 5}});
    draft.Furnish({
        {Counter, -2, 12, south, 6},     {Screens, 5.5f, 11.75f, south, 6},
        {Screens, 8.75f, 6, west, 8},    {Screens, -8.75f, 8, east},
        {SlotMachines, -8.45f, 3, east}, {Table, -4, 4, south},
        {Table, -4, 7.6f, south},        {Table, 3.4f, 3.2f, south},
        {Bench, -5.4f, 0.6f, north},     {Plant, 2, 11.3f, south},
        {Sofa, 5.5f, 8.4f, north},       {Sofa, 5.8f, 5.4f, east},
        {Plant, 8.3f, 0.8f, south},      {Desk, -3, 17, south},
        {Cabinet, -6.5f, 17.55f, south}, {WaterCooler, 0.8f, 17.6f, south},
        {Safe, 6, 17.3f, south},         {StorageRack, 8.5f, 14, west},
        {Crates, 3.2f, 17.3f, south},
    });

    Site& site = draft.site;
    site.heist.workPoints = {draft.AtChest(5.8f, 15.9f)};
    // Joined returns the smallest rectangle around both. As the rooms share the wall at x = 2 and
    // both run from z = 12 to 18, that is exactly the two of them, x -9 to 9, with none of the
    // gaming hall. Using the tills' bottom and top is enough because both rooms were added with
    // the same ceiling.
    site.heist.workRoom = {tills.area.Joined(safeRoom.area), tills.bottom, tills.top};
    // The first two stand out in front of the shop, at negative z, and the other two inside the
    // gaming hall; all face north, the way in.
    site.heist.policePosts = draft.All({{-5, -4, north}, {5, -4, north}, {-2, 3, north}, {2, 6, north}});
    site.staff = draft.All({{-2, 13.2f, south}, {-7.2f, 3.2f, west}, {3.4f, 4.4f, east}});
    site.robberPosts =
        draft.All({{-1.5f, 6, south}, {3, 10, south}, {-6.2f, 9.5f, south}, {-3, 14, south}, {5.5f, 15, west}});
    // A copy, so it has to come after the staff are set; made earlier it would miss them.
    site.bystanders = site.staff;
    site.online = ShopRules(10000, 30000);
    return site;
}

Site JewelryStore() {
    SiteDraft draft(SiteId::JewelryStore, SiteKind::JewelryStore, "Jewelry Store", {24, groundLevel, 702});
    draft.Outside({.plot = {-12, 0, 12, 20}, .building = {-10, 0, 10, 18}, .height = 11});
    draft.AddRoom(RoomStyle::Boutique, {-10, 0, 10, 12}, ceiling);
    draft.AddRoom(RoomStyle::BackRoom, {-10, 12, -3, 18}, ceiling);
    // The only back room with a door to the shop floor. The doors at x = 2 and x = -3 lead on from
    // it to the steel room and the store, so whoever goes for the safe passes through here.
    const Volume office = draft.AddRoom(RoomStyle::Office, {-3, 12, 2, 18}, ceiling);
    draft.AddRoom(RoomStyle::Steel, {2, 12, 10, 18}, ceiling);
    draft.Doors({{SlidingDoor, 0, 0, north, 2.2f},
                 {SwingDoor, -0.5f, 12, north},
                 {SwingDoor, 2, 14.6f, east},
                 {SwingDoor, -3, 14.6f, west}});
    draft.Openings({{Window, -5.8f, 0, north, 6}, {Window, 5.8f, 0, north, 6}});
    // Wall cases come in mirrored pairs at x = -8.2 and 8.2, facing each other across the shop.
    // The two in the middle face the entrance and take two numbers each where the wall cases take
    // three.
    draft.AddCase({-8.2f, 3, east}, {180, 240, 200});
    draft.AddCase({-8.2f, 6, east}, {260, 320, 220});
    draft.AddCase({-8.2f, 9, east}, {300, 280, 190});
    draft.AddCase({8.2f, 3, west}, {210, 250, 170});
    draft.AddCase({8.2f, 6, west}, {340, 230, 270});
    draft.AddCase({8.2f, 9, west}, {200, 310, 230});
    draft.AddCase({-2.6f, 5.6f, south}, {420, 380});
    draft.AddCase({2.6f, 5.6f, south}, {450, 350});
    draft.Furnish({
        {Reception, 4, 9.8f, south, 3.4f},
        {Sofa, -4.4f, 11.3f, south},
        {Plant, -9.3f, 11.3f, south},
        {Plant, 9.3f, 11.3f, south},
        {Plant, -2.2f, 0.8f, north},
        {Plant, 2.2f, 0.8f, north},
        {Desk, -0.5f, 17, south},
        {Desk, -7, 17, south},
        {StorageRack, -9.5f, 14.2f, east},
        {Safe, 7, 17.3f, south},
        {DepositBoxes, 9.6f, 14.6f, west},
        {Cabinet, 3.4f, 17.55f, south},
    });

    Site& site = draft.site;
    // In front of the safe at (7, 17.3), which faces south.
    site.heist.workPoints = {draft.AtChest(6.8f, 15.9f)};
    site.heist.workRoom = office;
    // Both are outside, 3.5 metres in front of the shop and 4 to either side of its door.
    site.heist.policePosts = draft.All({{-4, -3.5f, north}, {4, -3.5f, north}});
    site.staff = draft.All({{4, 11, south}, {-5.2f, 7.6f, west}});
    // The first two stand between the wall cases nearest the door, backs to them and facing the
    // middle. The last two are behind the shop floor, in the office and the steel room.
    site.robberPosts = draft.All({{-5.5f, 3, east},
                                  {5.5f, 3, west},
                                  {0, 8, south},
                                  {-6, 9, south},
                                  {6, 7.5f, south},
                                  {-0.5f, 15, south},
                                  {6, 14.5f, west}});
    site.bystanders = site.staff;
    site.online = ShopRules(12000, 20000);
    return site;
}

Site WatchShop() {
    SiteDraft draft(SiteId::WatchShop, SiteKind::WatchShop, "Watch Shop", {215, groundLevel, 123});
    draft.Outside({.plot = {-10, 0, 10, 17}, .building = {-8, 0, 8, 15}, .height = 9.5f});
    draft.AddRoom(RoomStyle::Boutique, {-8, 0, 8, 11}, ceiling);
    // As at the jeweller's, the office lies between the shop floor and the room behind: one door
    // leads in at z = 11 and another leads on at x = 1. It becomes the work room.
    const Volume office = draft.AddRoom(RoomStyle::Office, {-8, 11, 1, 15}, ceiling);
    draft.AddRoom(RoomStyle::BackRoom, {1, 11, 8, 15}, ceiling);
    draft.Doors({{SlidingDoor, 0, 0, north, 2.2f}, {SwingDoor, -3.8f, 11, north}, {SwingDoor, 1, 12.8f, east}});
    draft.Openings({{Window, -4.9f, 0, north, 4.6f}, {Window, 4.9f, 0, north, 4.6f}});
    // The same mirrored layout as at the jeweller's, here 0.8 from the walls at -8 and 8. All
    // eight cases hold three numbers, the middle ones included.
    draft.AddCase({-7.2f, 2.6f, east}, {350, 400, 300});
    draft.AddCase({-7.2f, 5.4f, east}, {450, 350, 400});
    draft.AddCase({-7.2f, 8.2f, east}, {300, 500, 350});
    draft.AddCase({7.2f, 2.6f, west}, {400, 300, 350});
    draft.AddCase({7.2f, 5.4f, west}, {350, 450, 400});
    draft.AddCase({7.2f, 8.2f, west}, {500, 300, 400});
    draft.AddCase({-2.2f, 5, south}, {550, 600, 450});
    draft.AddCase({2.2f, 5, south}, {500, 550, 500});
    draft.Furnish({
        {Reception, 1, 8.9f, south, 3.6f},
        {Plant, -7.3f, 10.3f, south},
        {Plant, 7.3f, 10.3f, south},
        {Desk, -6.4f, 14, south},
        {Cabinet, -1.5f, 14.55f, south},
        {StorageRack, 5, 14.5f, south},
        {Crates, 7, 11.8f, north},
    });

    // No work point or police post is set by hand here, unlike in the two shops above.
    Site& site = draft.site;
    site.heist.workRoom = office;
    site.staff = draft.All({{1, 10.1f, south}, {4.6f, 6.8f, east}});
    // Five posts cover the shop floor; the last two are in the office and the back room.
    site.robberPosts = draft.All({{-4.8f, 2.5f, east},
                                  {4.8f, 2.5f, west},
                                  {0, 6.8f, south},
                                  {-4.8f, 8, south},
                                  {4.8f, 8.5f, south},
                                  {-2, 13, south},
                                  {4.5f, 12.8f, west}});
    site.bystanders = site.staff;
    site.online = ShopRules(8000, 12000);
    return site;
}

}  // namespace corvadine::plan
