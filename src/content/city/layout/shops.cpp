/*
 * Lines a lot with shops in rows around a yard. Each parcel along the edge becomes a shop, at most
 * one parcel per side gives up a strip for an alley, and the yard behind is filled last.
 * Scattering avoids what is taken, so shops and alleys come before the lawn, and the lawn before
 * the dumpsters and crates.
 */
#include <utility>
#include "content/city/layout/lot_draft.h"
#include "content/kit/palette.h"

namespace corvadine::content::town {
namespace {

constexpr float shopHeight = 4.4f;
constexpr float floorHeight = 3.2f;
constexpr float terraceDepth = 14;
constexpr float alleyWidth = 5;

constexpr Color plasters[] = {palette::cream,       palette::sandstone,   palette::coral,       palette::mint,
                              Color::Hex(0xF3CF7E), Color::Hex(0xA9CBE3), Color::Hex(0xEDB3A4), palette::white};
constexpr Color bricks[] = {palette::brick, Color::Hex(0xC97B55), Color::Hex(0x9B5747)};
constexpr Color shopColors[] = {palette::red,  palette::teal,   palette::darkGreen, palette::navy,
                                palette::wine, palette::orange, palette::blue,      palette::purple};
constexpr std::string_view shopNames[] = {
    "Bakery",   "Cafe Luna", "Books",    "Pizza",     "Pharmacy",  "Barber",   "Flowers", "Records",
    "Noodles",  "Diner",     "Hardware", "Laundry",   "Shoes",     "Gelato",   "Market",  "Tacos",
    "Pet Shop", "Tailor",    "Donuts",   "Toys",      "Sushi",     "Antiques", "Optics",  "Deli",
    "Cycles",   "Coffee",    "Fish Bar", "Surf Shop", "Hotel",     "Arcade",   "Burgers", "Photo",
    "Grocery",  "Tea Room",  "Music",    "Fashion",   "Locksmith",
};

Building Shop(const Parcel& parcel, RandomSource& random, int number) {
    // A corner shop faces more than its front and gets one floor more, as the flag adds 1.
    const bool onCorner = parcel.streetSides != 1u << parcel.front;
    const Facade upper = random.Pick(std::array{Facade::Sash, Facade::Shuttered, Facade::Arched, Facade::Brick});
    const Color wall = upper == Facade::Brick ? random.Pick(bricks) : random.Pick(plasters);
    const Color accent = random.Pick(shopColors);
    const bool tiled = random.Chance(0.35f);

    // Both tiers share the outline. Three upper floors bring the top to 4.4 + 9.6 = 14 above the
    // ground.
    Tier ground = Storeys(parcel.area, plan::groundLevel, 1, shopHeight, Facade::Shopfront, accent);
    ground.door = Facade::ShopDoor;
    const int floors = random.Range(1, 4) + onCorner;
    return {.kind = Building::Kind::Shop,
            .roof = tiled ? Building::Roof::Hip : Building::Roof::Flat,
            .front = parcel.front,
            .streetSides = parcel.streetSides,
            .tiers = {ground, Storeys(parcel.area, ground.box.top, floors, floorHeight, upper, wall)},
            .roofColor = tiled ? palette::terracotta : Lerp(palette::grey, palette::concrete, random.Value()),
            .accent = accent,
            .name = shopNames[number % std::size(shopNames)]};
}

}  // namespace

void LayOutShops(LotDraft& lot) {
    // Names run on from a random start and wrap, so none repeats in a lot until the list is used
    // up.
    int number = lot.random.Range(0, static_cast<int>(std::size(shopNames)));
    bool hasAlley[std::size(allSides)] = {};
    for (Parcel parcel : lot.Frontages(terraceDepth, 11, 18)) {
        // Each side has a way through to the yard, for whoever needs to get off the street.
        const float half = LengthOf(parcel.area, parcel.front) / 2;
        const bool midTerrace = parcel.streetSides == 1u << parcel.front;
        // The exchange comes last so that a parcel too narrow or on a corner does not use up its
        // side's alley. A width of 16 leaves 11 for the shop and 5 for the alley.
        if (midTerrace && 2 * half > 8 + alleyWidth && !std::exchange(hasAlley[parcel.front], true)) {
            // The margin of 2 keeps dumpsters off the yard end. It also reaches into the shop,
            // which does no harm, since Add does not test for free ground.
            lot.Take(Slice(parcel.area, parcel.front, half - alleyWidth, half).Grown(2));
            parcel.area = Slice(parcel.area, parcel.front, -half, half - alleyWidth);
        }
        lot.Add(Shop(parcel, lot.random, number++));
    }

    const Area yard = lot.Lot().Grown(-terraceDepth);
    // The lawn begins 22 into the lot, beyond the shops and alleys, which reach at most 16.
    if (const Area lawn = yard.Grown(-8); lot.IsFree(lawn)) {
        lot.Pave(lawn, Ground::Grass, palette::grass);
        lot.Scatter(PropKind::Tree, lawn.Grown(-2), 7, 3);
        lot.Scatter(PropKind::Lantern, lawn, 2, 1);
        // Taken after its trees and lanterns are placed, as they need it free; the dumpsters then
        // keep to the ring around it.
        lot.Take(lawn);
    } else {
        lot.Scatter(PropKind::Tree, yard, 6, 3.5f);
    }
    lot.Scatter(PropKind::Dumpster, yard, 7, 1.6f);
    lot.Scatter(PropKind::Crates, yard, 4, 1.6f);
}

}  // namespace corvadine::content::town
