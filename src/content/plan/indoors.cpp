/*
 * Turns the plan of an interior into boxes and measures. A spot's facing decides which way a width
 * runs, and FootprintOf applies that rule to openings and fixtures alike. WallsAround splits a
 * room's outline into four straight walls, and AddWall cuts each into the solid pieces that remain
 * around its openings, using their footprint, sill and top.
 */
#include "content/plan/indoors.h"

#include <cmath>

namespace corvadine::plan {
namespace {

bool FacesNorthOrSouth(const Spot& spot) {
    return spot.yaw == north || spot.yaw == south;
}

// Width runs across the facing and depth along it. A counter of 4 x 0.9 that faces north takes 4
// along x and 0.9 along z; facing east, it takes 0.9 along x and 4 along z.
Area FootprintOf(const Spot& spot, float width, float depth) {
    return FacesNorthOrSouth(spot) ? Area::Around(spot.position.x, spot.position.z, width / 2, depth / 2)
                                   : Area::Around(spot.position.x, spot.position.z, depth / 2, width / 2);
}

/// Cuts the openings that cross a straight wall out of it.
void AddWall(const Volume& wall, bool runsEastWest, std::span<const Opening> openings, std::vector<Volume>& pieces) {
    // Pointers to members let the same code cut a wall along x or along z.
    const auto start = runsEastWest ? &Area::minX : &Area::minZ;
    const auto end = runsEastWest ? &Area::maxX : &Area::maxZ;
    const auto addPiece = [&](float from, float to, float bottom, float top) {
        Volume piece{wall.area, bottom, top};
        piece.area.*start = from;
        piece.area.*end = to;
        // Empty pieces are dropped here, so callers need not check: a door with no sill leaves
        // nothing below it, and a gap as high as the wall leaves nothing above.
        if (to > from && top > bottom) pieces.push_back(piece);
    };

    std::vector<Opening> gaps;
    std::ranges::copy_if(openings, std::back_inserter(gaps), [&](const Opening& opening) {
        // Entrances and exits carry the player elsewhere, so the wall behind them stays whole.
        const bool isTeleport = opening.kind == OpeningKind::Entrance || opening.kind == OpeningKind::Exit;
        // An opening on the edge between two rooms reaches 0.075 to either side, into both halves
        // of the wall. Each room's walls are therefore cut when the opening is passed for both.
        return !isTeleport && FacesNorthOrSouth(opening.spot) == runsEastWest &&
               opening.Footprint(halfWallThickness / 2).Overlaps(wall.area);
    });
    // The loop below walks the wall from start to end, so the gaps must come in that order.
    std::ranges::sort(gaps, {}, [&](const Opening& opening) { return opening.Footprint(0).*start; });

    float reached = wall.area.*start;
    for (const Opening& gap : gaps) {
        const float from = gap.Footprint(0).*start, to = gap.Footprint(0).*end;
        // For a window from 4 to 6 in a wall from 0 to 10 that is 3 high, this adds the full piece
        // from 0 to 4, then 4 to 6 up to 0.6, then 4 to 6 from 2.7 to 3. The last call after the
        // loop adds 6 to 10.
        addPiece(reached, from, wall.bottom, wall.top);
        addPiece(from, to, wall.bottom, wall.bottom + gap.SillHeight());
        addPiece(from, to, wall.bottom + gap.TopHeight(), wall.top);
        reached = to;
    }
    addPiece(reached, wall.area.*end, wall.bottom, wall.top);
}

}  // namespace

float Opening::SillHeight() const {
    if (kind == OpeningKind::Hatch) return 1;
    return kind == OpeningKind::Window ? 0.6f : 0;
}

float Opening::TopHeight() const {
    switch (kind) {
    case OpeningKind::SwingDoor:
    case OpeningKind::BarredDoor: return 2.3f;
    // The opening is round, so it is as high as it is wide.
    case OpeningKind::Vault: return width;
    // High enough for someone who climbs onto the counter beneath it to stand up there.
    case OpeningKind::Hatch: return 3.1f;
    default: return 2.7f;
    }
}

Area Opening::Footprint(float reach) const {
    // A reach of 0 gives a footprint without depth, which still has the gap's two ends.
    return FootprintOf(spot, width, 2 * reach);
}

Volume Fixture::Box() const {
    return {FootprintOf(spot, size.x, size.z), spot.position.y, spot.position.y + size.y};
}

Vec3 StandardSize(FixtureKind kind) {
    using enum FixtureKind;
    // Without a default case, a compiler that checks enum switches can point out a kind that has
    // no size.
    switch (kind) {
    case Atm: return {0.9f, 1.8f, 0.7f};
    case Bar: return {6, 1.1f, 0.8f};
    case Bench: return {2.4f, 0.9f, 0.6f};
    case Bunk: return {2.1f, 1.7f, 0.9f};
    case Cabinet: return {1.8f, 1.4f, 0.6f};
    case CanisterRack: return {1.4f, 1.3f, 0.6f};
    case CardTable: return {2.6f, 0.9f, 1.5f};
    case CashTable: return {3, 0.8f, 1.4f};
    case Console: return {1.8f, 1.8f, 0.8f};
    case Counter: return {4, 1.05f, 0.9f};
    case Crates: return {1.6f, 1.3f, 1};
    case DepositBoxes: return {4, 2.6f, 0.5f};
    case Desk: return {1.8f, 0.8f, 1.6f};
    case DisplayCase: return {1.8f, 0.9f, 0.8f};
    case Fridge: return {3, 2.1f, 0.8f};
    case GunRack: return {2.4f, 2, 0.4f};
    case Kitchen: return {3.6f, 0.95f, 0.7f};
    case Lockers: return {3, 2, 0.5f};
    case MeetingTable: return {4.8f, 0.8f, 2.6f};
    case Pillar: return {1, 3, 1};
    case Plant: return {0.7f, 1.6f, 0.7f};
    case Reception: return {4.5f, 1.1f, 1};
    case Roulette: return {3.2f, 0.9f, 1.5f};
    case Safe: return {1.3f, 1.7f, 1};
    case Screens: return {4, 3, 0.2f};
    case ServerRack: return {4, 2.3f, 1};
    case Shelf: return {3, 1.5f, 0.9f};
    case SlotMachines: return {4, 1.9f, 0.8f};
    case Sofa: return {2.2f, 0.85f, 0.9f};
    case StorageRack: return {3, 2.2f, 0.7f};
    case Table: return {1, 1.05f, 1};
    case WaterCooler: return {0.4f, 1.4f, 0.4f};
    }
    return {};
}

std::vector<Volume> WallsAround(const Volume& room, float thickness, std::span<const Opening> openings) {
    // With 0.15, the outer edge is the room's own and the inner one lies 0.15 inside it. With
    // -0.15, the outer edge lies 0.15 outside and the inner one falls on the room's edge.
    const Area outer = room.area.Grown(std::max(0.0f, -thickness));
    const Area inner = outer.Grown(-std::abs(thickness));
    std::vector<Volume> pieces;
    // The first two walls include the corners and the other two fit between them, so no boxes
    // overlap. A room of 10 x 8 with walls 0.15 deep gets two walls 10 long and two 7.7 long.
    AddWall({{outer.minX, outer.minZ, outer.maxX, inner.minZ}, room.bottom, room.top}, true, openings, pieces);
    AddWall({{outer.minX, inner.maxZ, outer.maxX, outer.maxZ}, room.bottom, room.top}, true, openings, pieces);
    AddWall({{outer.minX, inner.minZ, inner.minX, inner.maxZ}, room.bottom, room.top}, false, openings, pieces);
    AddWall({{inner.maxX, inner.minZ, outer.maxX, inner.maxZ}, room.bottom, room.top}, false, openings, pieces);
    return pieces;
}

}  // namespace corvadine::plan
