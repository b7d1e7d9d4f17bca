/*
 * Fills a harbour lot with warehouses, container stacks and tanks, one use to a parcel, drawn at
 * random. Buildings and tanks come first, and lamps, crates and barrels are then scattered over
 * the lot, so the order in `LayOutHarbour` matters. All choices use the lot's random source, and
 * an extra draw changes everything after it.
 */
#include "content/city/layout/lot_draft.h"
#include "content/kit/palette.h"

namespace corvadine::content::town {
namespace {

constexpr float laneWidth = 9;
// Left free on every side of a warehouse, so a parcel 21 wide holds one of 15.
constexpr float apron = 3;
// Length, height and width: all containers lie along x.
constexpr Vec3 containerSize{12.2f, 2.6f, 2.5f};

constexpr Color claddings[] = {Color::Hex(0x7FA3B8), Color::Hex(0xC0694C), Color::Hex(0xD9CDB0), Color::Hex(0x6F9C86),
                               Color::Hex(0xD9A84E)};
constexpr Color containerColors[] = {palette::red,    palette::blue, palette::orange, palette::teal,
                                     palette::yellow, palette::rust, palette::green,  palette::lightGrey};
constexpr std::string_view firms[] = {"Gull Freight", "Cold Store", "Dock 7",      "Marine Supply", "Cannery",
                                      "Timber Co.",   "Depot 3",    "Blue Anchor", "Ropeworks"};

// Two tiers on the same outline, 5 and 4 high, with the windows in the upper one. That one starts
// at the top of the first, which has to be made before it.
Building Warehouse(const Parcel& parcel, RandomSource& random) {
    const Area outline = parcel.area.Grown(-apron);
    const Color cladding = random.Pick(claddings);
    Tier bays = Storeys(outline, plan::groundLevel, 1, 5, Facade::Ribbed, cladding);
    bays.door = Facade::RollerDoor;
    return {.kind = Building::Kind::Warehouse,
            .roof = random.Chance(0.6f) ? Building::Roof::Gable : Building::Roof::Sawtooth,
            .front = parcel.front,
            .streetSides = parcel.streetSides,
            .tiers = {bays, Storeys(outline, bays.box.top, 1, 4, Facade::Clerestory, cladding)},
            .roofColor = random.Pick(std::array{palette::steel, palette::lightGrey, palette::rust}),
            .accent = random.Pick(std::array{palette::navy, palette::wine, palette::darkGreen}),
            .name = random.Pick(firms)};
}

/// Pairs of rows with aisles between them, and gaps to slip through.
void StackContainers(LotDraft& lot, const Area& yard) {
    constexpr float gap = 0.3f, aisle = 4;
    int row = 0;
    // The row is counted in the step, so gap and aisle alternate even if a row stays empty. From 0
    // the rows start at 0, 2.8, 9.3 and 12.1.
    for (float z = yard.minZ; z + containerSize.z < yard.maxZ; z += containerSize.z + (++row % 2 ? gap : aisle)) {
        for (float x = yard.minX; x + containerSize.x < yard.maxX; x += containerSize.x + 1) {
            // Leaves about one place in five empty.
            if (lot.random.Chance(0.2f)) continue;
            Building stack{.kind = Building::Kind::Containers, .roof = Building::Roof::Bare};
            float bottom = plan::groundLevel;
            // At least one level, which `tiers.back()` below relies on. Each level draws its own
            // colour and stands 2.6 above the last.
            for (int level = lot.random.Range(1, 4); level > 0; --level, bottom += containerSize.y) {
                stack.tiers.push_back(Storeys({x, z, x + containerSize.x, z + containerSize.z}, bottom, 1,
                                              containerSize.y, Facade::Ribbed, lot.random.Pick(containerColors)));
            }
            stack.roofColor = stack.tiers.back().color;
            lot.Add(std::move(stack));
        }
    }
}

void StandTanks(LotDraft& lot, const Area& yard) {
    constexpr float pitch = 13;
    // The last row may overhang the yard by up to 2: a yard 25 deep gets two rows, one of 24 only
    // one.
    for (float z = yard.minZ; z + pitch < yard.maxZ + 2; z += pitch) {
        for (float x = yard.minX; x + pitch < yard.maxX + 2; x += pitch) {
            lot.Add(PropKind::Tank, {{x + pitch / 2, plan::groundLevel, z + pitch / 2}});
            // Takes the whole cell, not just the tank's own ground, before the small things are
            // scattered.
            lot.Take({x, z, x + pitch, z + pitch});
        }
    }
}

}  // namespace

void LayOutHarbour(LotDraft& lot) {
    constexpr float narrowest = 20;
    for (const Parcel& parcel : lot.Corners(laneWidth)) {
        const float luck = lot.random.Value();
        // A narrow parcel with a low draw falls through to containers. Wide ones thus get a
        // warehouse in 55 percent of cases, containers in 35 and tanks in 10; narrow ones get
        // containers in 90.
        if (luck < 0.55f && std::min(parcel.area.Width(), parcel.area.Depth()) > narrowest) {
            lot.Add(Warehouse(parcel, lot.random));
        } else if (luck < 0.9f) {
            StackContainers(lot, parcel.area.Grown(-1.5f));
        } else {
            StandTanks(lot, parcel.area.Grown(-1.5f));
        }
    }
    lot.Scatter(PropKind::StreetLamp, lot.Lot().Grown(-20), 6, 1.5f);
    lot.Scatter(PropKind::Crates, lot.Lot(), 16, 1.5f);
    lot.Scatter(PropKind::Barrels, lot.Lot(), 12, 1.2f);
}

}  // namespace corvadine::content::town
