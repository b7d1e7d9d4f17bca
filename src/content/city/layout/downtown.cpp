/*
 * Fills a downtown lot with towers and the odd paved square. The lot is cut into parcels with
 * lanes between them; one drawn at random, and those too narrow for a tower, become squares. A
 * tower is a stack of tiers from a tall lobby upwards, higher on average near one point of the
 * city. Everything draws from the lot's own random source, so adding or moving a draw changes all
 * that follows it.
 */
#include "content/city/layout/lot_draft.h"
#include "content/kit/palette.h"

namespace corvadine::content::town {
namespace {

constexpr float lobbyHeight = 5.4f;
constexpr float floorHeight = 3.6f;
constexpr float laneWidth = 7;
// The shorter side that a parcel needs. Three setbacks, the most a tower gets, take 54 percent off
// it and leave nearly 8 of 17.
constexpr float narrowestTower = 17;

/// The towers grow towards this point, which gives the skyline a peak.
constexpr Vec2 heart{70, 270};
constexpr float downtownRadius = 230;

constexpr struct {
    Facade facade;
    Color wall;
    Color base;
} looks[] = {
    {Facade::Curtain, Color::Hex(0x5FA8D8), palette::lightGrey},
    {Facade::Curtain, Color::Hex(0x4FB5AE), palette::marble},
    {Facade::Curtain, Color::Hex(0x3F5F96), palette::steel},
    {Facade::Ribbon, palette::white, palette::sandstone},
    {Facade::Ribbon, Color::Hex(0xE59A78), palette::cream},
    {Facade::Piers, palette::sandstone, palette::sandstone},
    {Facade::Piers, palette::marble, palette::brick},
    {Facade::Piers, Color::Hex(0xC07A5A), palette::cream},
    {Facade::Punched, palette::cream, palette::terracotta},
    {Facade::Punched, Color::Hex(0xAFBBCB), palette::marble},
};

constexpr std::string_view firms[] = {"Meridian", "Halcyon",   "Northwind", "Corvadine Post", "Atlas Trust", "Solstice",
                                      "Keystone", "Albatross", "Tidewater", "Grand Hotel",    "Lumen",       "Vantage"};

Building Tower(const Parcel& parcel, RandomSource& random) {
    const auto& look = random.Pick(looks);
    // 1 at the heart, falling to 0 at `downtownRadius` and beyond.
    const float centrality = Clamp01(1 - Distance(parcel.area.Center(), heart) / downtownRadius);
    // Floors above the lobby: 4 to 13 at the rim, 7 to 33 at the heart.
    const int floors = RoundToInt(Lerp(4, 13 + 17 * centrality, random.Value()) + 3 * centrality);

    Tier lobby = Storeys(parcel.area, plan::groundLevel, 1, lobbyHeight, Facade::Lobby, look.base);
    lobby.door = Facade::LobbyDoor;
    Building tower{.kind = Building::Kind::Tower,
                   .roof = Building::Roof::Flat,
                   .front = parcel.front,
                   .streetSides = parcel.streetSides,
                   .tiers = {lobby},
                   .roofColor = Lerp(palette::grey, palette::lightGrey, random.Value()),
                   .accent = random.Pick(std::array{palette::navy, palette::wine, palette::teal, palette::charcoal}),
                   .name = random.Pick(firms)};
    // Sets a tier on top of the last one, drawn in on every side. Setbacks add up, and the calls
    // must go from the bottom to the top.
    const auto stack = [&](float setBack, int count, Facade facade, Color color) {
        tower.tiers.push_back(
            Storeys(tower.Top().area.Grown(-setBack), tower.Top().top, count, floorHeight, facade, color));
    };
    if (floors < 10) {
        stack(0, floors, look.facade, look.wall);
        return tower;
    }
    const float step = std::min(parcel.area.Width(), parcel.area.Depth()) * 0.09f;
    // With 24 floors the crown has 6, over a base of 2 and a shaft of 16. The cap of 2 for the
    // tallest comes on top of that count.
    const int crown = floors > 14 ? floors / 4 : 0;
    stack(0, 2, look.facade == Facade::Curtain ? Facade::Ribbon : look.facade, look.base);
    stack(step, floors - 2 - crown, look.facade, look.wall);
    if (crown > 0) stack(step, crown, look.facade, look.wall);
    if (floors > 22) stack(step, 2, look.facade, look.wall);
    return tower;
}

void LayOutSquare(LotDraft& lot, const Area& area) {
    constexpr float roomForFountain = 20;
    lot.Pave(area, Ground::Paving, Color::Hex(0xDDB592));
    const Vec3 centre = area.CenterAt(plan::groundLevel);
    if (std::min(area.Width(), area.Depth()) > roomForFountain) {
        lot.Add(PropKind::Fountain, {centre});
        for (Side side : allSides) {
            const plan::Spot out{centre, YawOf(side)};
            lot.Add(PropKind::Bench, {out.Offset(0, 0, 7.5f), out.yaw + 180});
            lot.Add(side % 2 ? PropKind::Lantern : PropKind::FlowerBed, {out.Offset(5.5f, 0, 5.5f), out.yaw});
        }
        // Keeps the trees, scattered afterwards, away from the fountain.
        lot.Take(Area::Around(centre.x, centre.z, 7, 7));
    }
    lot.Scatter(PropKind::Tree, area.Grown(-3), 9, 2.8f);
}

}  // namespace

void LayOutDowntown(LotDraft& lot) {
    const std::vector<Parcel> parcels = lot.Corners(laneWidth);
    // Can lie beyond the last parcel, and then only narrow ones become squares.
    const int square = lot.random.Range(0, 9);
    for (int index = 0; const Parcel& parcel : parcels) {
        // The count has to stand first: after the `||` it would be skipped for the chosen parcel
        // or for narrow ones.
        if (index++ == square || std::min(parcel.area.Width(), parcel.area.Depth()) < narrowestTower) {
            LayOutSquare(lot, parcel.area);
        } else {
            lot.Add(Tower(parcel, lot.random));
        }
    }
    // Comes last, to find room in what towers and squares have left.
    lot.Scatter(PropKind::Dumpster, lot.Lot().Grown(-12), 14, 1.3f);
}

}  // namespace corvadine::content::town
