/*
 * Cuts the edge of a lot into parcels, puts a house and a front garden on each, then plants trees
 * on the ground left over. The order matters: a house takes its footprint before bushes are
 * scattered, and trees come last because scattering avoids just what is already taken. One random
 * source feeds it all, so an added draw changes whatever follows in the lot.
 */
#include "content/city/layout/lot_draft.h"
#include "content/kit/palette.h"

namespace corvadine::content::town {
namespace {

constexpr float parcelDepth = 21;
constexpr float frontGarden = 6.5f;
constexpr float floorHeight = 3;
constexpr float pathHalfWidth = 0.9f;
constexpr float gateHalfWidth = 1.5f;

constexpr Color paints[] = {palette::white,       palette::cream,       Color::Hex(0xF5DA8E), Color::Hex(0xA9CFE6),
                            Color::Hex(0xB9DDC2), Color::Hex(0xF2B9A5), Color::Hex(0xD7C7E6), Color::Hex(0xD9705A)};
constexpr Color roofs[] = {palette::terracotta, palette::slate, Color::Hex(0xA8503F), Color::Hex(0x7A5A48),
                           Color::Hex(0x4E7A7C)};

// Starts 6.5 behind the street edge and is at most 10.5 deep, so it ends by 17 of the parcel's 21.
// Just the front counts as a street side, even on a corner, which gives the house a single door.
Building House(const Parcel& parcel, RandomSource& random) {
    const float half = random.Range(4.8f, 6.2f), depth = random.Range(8.f, 10.5f);
    const Area outline =
        Slice(Strip(parcel.area, parcel.front, frontGarden, frontGarden + depth), parcel.front, -half, half);
    const Facade facade = random.Pick(std::array{Facade::SidingWindow, Facade::SidingWindow, Facade::Shuttered});
    const Color paint = random.Pick(paints);

    Building house{.kind = Building::Kind::House,
                   .roof = random.Chance(0.65f) ? Building::Roof::Gable : Building::Roof::Hip,
                   .front = parcel.front,
                   .streetSides = 1u << parcel.front,
                   .tiers = {Storeys(outline, plan::groundLevel, 1, floorHeight, facade, paint)},
                   .roofColor = random.Pick(roofs),
                   .accent = random.Pick(std::array{palette::red, palette::navy, palette::teal, palette::darkGreen})};
    house.tiers.front().door = Facade::HouseDoor;
    if (random.Chance(0.65f)) house.tiers.push_back(Storeys(outline, house.Top().top, 1, floorHeight, facade, paint));
    return house;
}

/// A hedge or a fence along one side of a parcel, between two distances from its middle.
void Enclose(LotDraft& lot, const Area& parcel, Side side, float from, float to, PropKind kind) {
    constexpr float modelLength = 4;
    const plan::Spot middle = MiddleOf(parcel, side);
    // A hedge is one stretched model, a fence a row of them. A fence from 1.5 to 8.9 is 7.4 long:
    // 2 pieces of 3.7, scaled by 0.925. The minimum of one avoids a division by zero.
    const int pieces = kind == PropKind::Hedge ? 1 : std::max(RoundToInt((to - from) / modelLength), 1);
    const float length = (to - from) / static_cast<float>(pieces);
    for (int piece = 0; piece < pieces; ++piece) {
        lot.Add(kind, {middle.Offset(from + length * (static_cast<float>(piece) + 0.5f), 0, -0.6f), middle.yaw},
                {length / modelLength, 1, 1});
    }
}

void LayOutGarden(LotDraft& lot, const Parcel& parcel) {
    const Area front = Strip(parcel.area, parcel.front, 0, frontGarden);
    const Area path = Slice(front, parcel.front, -pathHalfWidth, pathHalfWidth);
    lot.Pave(path, Ground::Paving, palette::sandstone);
    lot.Take(path);

    const PropKind border = lot.random.Chance(0.6f) ? PropKind::Hedge : PropKind::PicketFence;
    for (Side side : allSides) {
        const float end = LengthOf(parcel.area, side) / 2 - 1.1f;
        if (side == parcel.front) {
            Enclose(lot, parcel.area, side, -end, -gateHalfWidth, border);
            Enclose(lot, parcel.area, side, gateHalfWidth, end, border);
        } else if (parcel.streetSides >> side & 1) {
            Enclose(lot, parcel.area, side, -end, end, PropKind::Hedge);
        }
    }
    const plan::Spot gate = MiddleOf(parcel.area, parcel.front);
    // Forward points out to the street, so the bed lies 5.4 into the parcel, 1.1 before the house.
    lot.Add(PropKind::FlowerBed,
            {gate.Offset(lot.random.Chance(0.5f) ? 3.8f : -3.8f, 0, 1.1f - frontGarden), gate.yaw});
    lot.Scatter(PropKind::Bush, front.Grown(-2), 2, 0.9f);
}

}  // namespace

void LayOutHousing(LotDraft& lot) {
    for (const Parcel& parcel : lot.Frontages(parcelDepth, 18, 24)) {
        lot.Add(House(parcel, lot.random));
        LayOutGarden(lot, parcel);
    }
    const Area backs = lot.Lot().Grown(-12);
    // A lot of 100 by 80 leaves 76 by 56, so 19 tries for trees and 9 for pines; a try that meets
    // taken ground plants nothing.
    const int tries = RoundToInt(backs.Width() * backs.Depth() / 220);
    lot.Scatter(PropKind::Tree, backs, tries, 3);
    lot.Scatter(PropKind::Pine, backs, tries / 2, 2.5f);
}

}  // namespace corvadine::content::town
