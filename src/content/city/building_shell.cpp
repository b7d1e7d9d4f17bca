/*
 * Builds the walls and roof of a building into a mesh, and works out the boxes that go with its
 * roof. `AddShell` hands the walls of each tier to `AddWall`, then picks one roof builder by the
 * kind of roof. Walls are drawn in the frame that `WallFrame` gives, pitched roofs in one turned
 * along their ridge, flat ones in the building's own coordinates. `RoofCoreOf` and `RoofEdgesOf`
 * take their measures from the same helpers and constants as the drawing, so a change to a roof's
 * shape has to go through those, or the boxes no longer fit.
 */
#include "content/city/building_mesh.h"
#include "content/city/town_materials.h"
#include "content/kit/palette.h"

namespace corvadine::content::town {
namespace {

using Kind = Building::Kind;
using Roof = Building::Roof;

Finish Plain(Color color) {
    return FinishOf(Facade::Plain, color);
}

void AddTop(MeshBuilder& mesh, const Area& area, float y, Finish finish) {
    mesh.Floor({area.minX, area.minZ}, {area.maxX, area.maxZ}, y, finish);
}

/// A strip all the way round, from one rectangle at one height to another at another.
void AddBand(MeshBuilder& mesh, const Area& from, float fromY, const Area& to, float toY, Finish finish) {
    // Corners 0 to 3 go round from the least x and z by way of the greatest x. That order decides
    // which way the strip faces: outwards if `to` is above `from`, inwards if it is below, and at
    // equal heights up if `to` is the inner rectangle, down if it is the outer.
    const auto corner = [](const Area& area, float y, int index) {
        return Vec3{index == 1 || index == 2 ? area.maxX : area.minX, y, index >= 2 ? area.maxZ : area.minZ};
    };
    for (int index = 0; index < 4; ++index) {
        const int next = (index + 1) % 4;
        mesh.Quad(corner(from, fromY, index), corner(to, toY, index), corner(to, toY, next), corner(from, fromY, next),
                  finish);
    }
}

void AddWall(MeshBuilder& mesh, const Building& building, const Tier& tier, Side side, Nearness nearness) {
    // Told by address, so `tier` has to be the element of `building.tiers` itself and not a copy.
    const bool onGround = &tier == &building.tiers.front();
    // A shopfront needs a tier above it, since its walls away from the street borrow their look
    // from `tiers[1]`.
    const bool hasShopWindows = tier.facade == Facade::Shopfront || tier.facade == Facade::Lobby;
    // Behind a shop, the wall of the floors above comes down to the ground.
    const Tier& look = tier.facade == Facade::Shopfront && !building.FacesStreet(side) ? building.tiers[1] : tier;
    // Rooms are lit by the luck of their texture coordinates; those of row 0 always are.
    const int firstColumn = building.seed % 40 + side * 11;
    // Shop and lobby windows on the ground start at row 0, all else at rows 1 to 23. Seed 50 and a
    // top at 12 give 62 % 23 = 16, hence row 17. The height in the sum shifts the tiers of one
    // building against each other.
    const int firstRow =
        onGround && hasShopWindows && &look == &tier ? 0 : 1 + (building.seed + RoundToInt(tier.box.top)) % 23;

    const int bays = BaysOf(tier, side);
    const float length = LengthOf(tier.box.area, side), height = tier.box.top - tier.box.bottom;
    const auto onWall = mesh.Within(WallFrame(tier.box, side));
    const auto addBays = [&](int from, int to, Facade facade, Color color) {
        // A door in a wall of a single bay leaves nothing on either side of it.
        if (from == to) return;
        // On 12 metres with 4 bays, bay 0 starts at -6 and bay 1 at -3.
        const auto x = [&](int bay) { return length * (static_cast<float>(bay) / static_cast<float>(bays) - 0.5f); };
        const auto uv = [&](int bay, int floor) {
            return Vec2{static_cast<float>(firstColumn + bay), static_cast<float>(firstRow + floor)};
        };
        mesh.TexturedQuad({x(from), 0, 0}, {x(from), height, 0}, {x(to), height, 0}, {x(to), 0, 0},
                          FinishOf(facade, color), uv(from, 0), uv(to, tier.floors));
    };
    if (!tier.door || !building.FacesStreet(side) || nearness == Nearness::Far) {
        return addBays(0, bays, look.facade, look.color);
    }
    // `BaysOf` gives a tier with a door an odd count, so 1 or 3 bays sit exactly in the middle: of
    // 7 bays a roller door takes 2, 3 and 4, and of 3 bays it takes bay 1 alone.
    const int doorBays = tier.door == Facade::RollerDoor && bays > 4 ? 3 : 1, door = (bays - doorBays) / 2;
    addBays(0, door, tier.facade, tier.color);
    addBays(door, door + doorBays, *tier.door, tier.color);
    addBays(door + doorBays, bays, tier.facade, tier.color);
}

/// How far a pitched roof reaches out past its walls.
constexpr float eavesOverhang = 0.5f;
// `RoofEdgesOf` uses it too, so that its boxes end level with the drawn parapet.
constexpr float parapetHeight = 0.7f;

/// How far the cornice under a flat roof stands out from the wall.
float CorniceOf(const Building& building) {
    return building.kind == Kind::Tower ? 0.2f : 0.35f;
}

/// A cornice that stands out from the wall and goes on up as a parapet round a flat roof.
void AddParapet(MeshBuilder& mesh, const Volume& box, float overhang, Color stone, Color roof) {
    // The bands go up the outside, over the rim and down the inside. The cornice slants out as far
    // as it rises, and the outer face goes on from there, so `overhang` has to stay below `height`
    // or that face would turn inside out.
    constexpr float height = parapetHeight, thickness = 0.4f;
    const Area outer = box.area.Grown(overhang), inner = box.area.Grown(-thickness);
    AddBand(mesh, box.area, box.top, outer, box.top + overhang, Plain(stone.Shaded(0.9f)));
    AddBand(mesh, outer, box.top + overhang, outer, box.top + height, Plain(stone));
    AddBand(mesh, outer, box.top + height, inner, box.top + height, Plain(stone));
    AddBand(mesh, inner, box.top + height, inner, box.top, Plain(stone.Shaded(0.9f)));
    AddTop(mesh, inner, box.top, Plain(roof));
}

/// A gabled or hipped roof, whose ridge runs along the longer side.
struct PitchedRoof {
    bool alongX;
    /// Half the top's longer and shorter sides.
    float length, span;
    float rise;
    /// Half the length of the ridge over the walls.
    float ridge;
};

// A square top counts as lying along x. A hip's ridge is short by 0.9 of the half span at either
// end: a top of 20 by 12 gives length 10, span 6 and ridge 4.6. As the length is at least the
// span, some ridge is left even over a square.
PitchedRoof PitchedRoofOf(const Building& building) {
    const Area& area = building.Top().area;
    const float length = std::max(area.Width(), area.Depth()) / 2, span = std::min(area.Width(), area.Depth()) / 2;
    return {.alongX = area.Width() >= area.Depth(),
            .length = length,
            .span = span,
            .rise = building.RoofHeight(),
            .ridge = building.roof == Roof::Hip ? length - span * 0.9f : length};
}

/// Builds in a frame that has the ridge along x.
void AddPitchedRoof(MeshBuilder& mesh, const Building& building, Nearness nearness) {
    const Area& area = building.Top().area;
    const bool industrial = building.kind == Kind::Warehouse;
    const auto [alongX, length, span, rise, ridgeOverWalls] = PitchedRoofOf(building);
    const auto onEaves = mesh.At(area.CenterAt(building.Top().top), {0, alongX ? 0.f : 90.f, 0});
    const float overhang = eavesOverhang;
    // From afar the roof's edge has no thickness, so the slopes start level with the top of the
    // walls.
    const float x = length + overhang, z = span + overhang, eaves = nearness == Nearness::Near ? 0.18f : 0;
    // A gable's ridge runs on to the ends of the overhang, while a hip's stops short over the
    // walls.
    const float ridge = building.roof == Roof::Hip ? ridgeOverWalls : x;
    const Finish covering = FinishOf(industrial ? Facade::Ribbed : Facade::RoofTiles, building.roofColor);
    const Finish gable = FinishOf(industrial ? Facade::Ribbed : Facade::Siding, building.tiers.back().color);

    // One slope and one end are built, then the same again after half a turn, which gives the
    // other two.
    for (float yaw : {0.f, 180.f}) {
        const auto half = mesh.At({}, {0, yaw, 0});
        mesh.Quad({-x, eaves, -z}, {-ridge, rise, 0}, {ridge, rise, 0}, {x, eaves, -z}, covering);
        if (building.roof == Roof::Hip) {
            const auto end = mesh.At({}, {0, 90, 0});
            mesh.Triangle({-z, eaves, -x}, {0, rise, -ridge}, {z, eaves, -x}, covering);
            continue;
        }
        // Stands over the end wall and not at the roof's edge, so that the slopes reach out past
        // it.
        mesh.Triangle({length, 0, -z}, {length, rise, 0}, {length, 0, z}, gable);
        if (nearness == Nearness::Far) continue;
        for (float side : {-z, z}) {
            mesh.Beam({length + overhang / 2, 0.04f, side}, {length + overhang / 2, rise - 0.14f, 0}, {overhang, 0.22f},
                      Plain(palette::white));
        }
    }
    // The soffit closes the roof, which would otherwise show through under its eaves.
    const Area rim{-x, -z, x, z};
    AddBand(mesh, rim.Grown(-overhang), 0, rim, 0, Plain(palette::lightGrey));
    // With `eaves` at 0 the board round the edge would have no height.
    if (nearness == Nearness::Far) return;
    AddBand(mesh, rim, 0, rim, eaves, Plain(palette::white));
    // The chimney starts hidden inside the roof and ends 0.7 above the ridge: for a rise of 3 it
    // goes from 0.9 to 3.7.
    if (!industrial)
        mesh.Block({length * 0.45f, rise * 0.3f, span * 0.3f}, {0.9f, rise * 0.7f + 0.7f, 0.7f}, Plain(palette::brick));
}

void AddSawtoothRoof(MeshBuilder& mesh, const Building& building) {
    const Area& area = building.Top().area;
    // Teeth are about 8 metres deep, and there are at least two: a depth of 30 gives 4 teeth of
    // 7.5.
    const int teeth = std::max(RoundToInt(area.Depth() / 8), 2);
    const float pitch = area.Depth() / static_cast<float>(teeth), rise = building.RoofHeight(), x = area.Width() / 2;
    const Finish cladding = FinishOf(Facade::Ribbed, building.tiers.back().color);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const auto there =
            mesh.At({area.Center().x, building.Top().top, area.minZ + pitch * static_cast<float>(tooth)});
        mesh.Quad({-x, 0, 0}, {-x, rise, pitch}, {x, rise, pitch}, {x, 0, 0},
                  FinishOf(Facade::Ribbed, building.roofColor));
        // The upright face, towards +z. It starts at row 1, clear of the row that is always lit,
        // and takes a whole number of columns, about one to 4 metres.
        mesh.TexturedQuad({x, 0, pitch}, {x, rise, pitch}, {-x, rise, pitch}, {-x, 0, pitch},
                          FinishOf(Facade::Ribbon, palette::lightGrey), {0, 1}, {std::round(x / 2), 2});
        mesh.OnBothSides([&] { mesh.Triangle({x, 0, 0}, {x, rise, pitch}, {x, 0, pitch}, cladding); });
    }
}

/// What tells one tower from another on the skyline.
void AddCrown(MeshBuilder& mesh, const Building& tower) {
    constexpr float landmarkHeight = 55;
    const Volume& top = tower.Top();
    const Vec3 foot = top.area.CenterAt(top.top);
    const Vec2 size{top.area.Width(), top.area.Depth()};
    const Color wall = tower.tiers.back().color;
    if (top.top < landmarkHeight) {
        mesh.Block(foot - Vec3{size.x * 0.12f, 0, 0}, {size.x * 0.35f, 3.4f, size.y * 0.3f}, Plain(wall.Shaded(0.92f)));
        for (float z : {-4.f, 0.f, 4.f}) {
            mesh.Block(foot + Vec3{size.x * 0.28f, 0, z}, {3, 1.5f, 2.2f}, FinishOf(Facade::Ribbed, palette::white));
        }
        return;
    }
    if (tower.tiers.back().facade == Facade::Piers) {
        mesh.TaperedBox(foot, size * 0.85f, size * 0.08f, 13,
                        Plain(tower.seed % 2 ? Color::Hex(0x62AE9B) : palette::gold));
    } else {
        mesh.Block(foot, {size.x * 0.55f, 5, size.y * 0.55f}, FinishOf(Facade::Ribbed, palette::lightGrey));
    }
    // Two seeds in three get a mast. It starts at the roof, inside the spire or box, so of its 26
    // metres 13 show above a spire and 21 above a box.
    if (tower.seed % 3 != 2)
        mesh.Cone(foot, foot + Vec3{0, 26, 0}, 0.7f, 0.1f, Plain(palette::white), 4, MeshBuilder::Ends::Open);
}

void AddFlatRoofs(MeshBuilder& mesh, const Building& building, Nearness nearness) {
    const std::vector<Volume> solids = building.Solids();
    for (const Volume& solid : solids) {
        if (nearness == Nearness::Far || building.roof == Roof::Bare) {
            AddTop(mesh, solid.area, solid.top, Plain(building.roofColor));
        } else if (building.kind == Kind::Tower) {
            AddParapet(mesh, solid, CorniceOf(building), Lerp(building.tiers.front().color, palette::white, 0.5f),
                       building.roofColor);
        } else {
            AddParapet(mesh, solid, CorniceOf(building), Lerp(building.tiers.back().color, palette::white, 0.7f),
                       building.roofColor);
        }
    }
    // Added from afar as well, because it shapes the skyline.
    if (building.kind == Kind::Tower) AddCrown(mesh, building);
}

}  // namespace

Pose WallFrame(const Volume& box, Side side) {
    return {MiddleOf(box.area, side, box.bottom).position, Quat::Yaw(YawOf(side) + 180)};
}

int BaysOf(const Tier& tier, Side side) {
    // A door makes the count odd: 6.4 bays become 7, and 5.9 become 5. Without one it is rounded,
    // to 1 at least. The trimmings ask here too, which lines awnings and balconies up with the
    // bays.
    const float bays = LengthOf(tier.box.area, side) / BayWidthOf(tier.facade);
    // A door needs a bay in the very middle.
    return tier.door ? 2 * FloorToInt(bays / 2) + 1 : std::max(RoundToInt(bays), 1);
}

std::optional<Volume> RoofCoreOf(const Building& building) {
    if (building.roof != Roof::Gable && building.roof != Roof::Hip) return {};
    // Length 10, span 6 and ridge 4.6 give a box that reaches 7.3 along and 3 across from the
    // middle. The overhang is left out, which keeps the box inside the drawn slopes.
    const auto [alongX, length, span, rise, ridge] = PitchedRoofOf(building);
    // Half way up, the slopes are half as far apart as the walls, and the hips half way in from the ends.
    const float along = (length + ridge) / 2, across = span / 2;
    const Vec3 centre = building.Top().area.CenterAt(building.Top().top);
    // The box lies in world axes, so the two reaches change places when the ridge runs along z.
    return Volume{
        alongX ? Area::Around(centre.x, centre.z, along, across) : Area::Around(centre.x, centre.z, across, along),
        building.Top().top, building.Top().top + rise / 2};
}

std::vector<Bounds> RoofEdgesOf(const Building& building) {
    std::vector<Bounds> boxes;
    const auto around = [&](const Volume& solid, float overhang, float height) {
        const Area rim = solid.area.Grown(overhang);
        boxes.push_back({{rim.minX, solid.top, rim.minZ}, {rim.maxX, solid.top + height, rim.maxZ}});
    };
    switch (building.roof) {
    case Roof::Gable:
    case Roof::Hip: around(building.Top(), eavesOverhang, building.RoofHeight()); break;
    case Roof::Flat:
        for (const Volume& solid : building.Solids()) around(solid, CorniceOf(building), parapetHeight);
        break;
    // These roofs end flush with their walls, so there is nothing to box.
    case Roof::Sawtooth:
    case Roof::Bare: break;
    }
    return boxes;
}

void AddShell(MeshBuilder& mesh, const Building& building, Nearness nearness) {
    for (const Tier& tier : building.tiers) {
        for (Side side : allSides) AddWall(mesh, building, tier, side, nearness);
    }
    switch (building.roof) {
    case Roof::Gable:
    case Roof::Hip: return AddPitchedRoof(mesh, building, nearness);
    case Roof::Sawtooth: return AddSawtoothRoof(mesh, building);
    case Roof::Flat:
    case Roof::Bare: return AddFlatRoofs(mesh, building, nearness);
    }
}

}  // namespace corvadine::content::town
