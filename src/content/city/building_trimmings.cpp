/*
 * Adds what a street front shows from close by, and gives the boxes of the parts that jut out or
 * stand in the way. `AddTrimmings` enters the frame of the ground tier's wall and hands over to
 * the method for that kind of building. `Awning`, `Porch` and `AwningsOf` serve both the drawing
 * and the boxes, so a measure changed there changes in both. Choices hang on the building's seed
 * and come out the same each time. The caller picks the side: `AddTrimmings` does not check that
 * it faces a street, whereas the methods that give boxes do.
 */
#include "content/city/building_mesh.h"
#include "content/kit/lettering.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "platform/math/random.h"

namespace corvadine::content::town {
namespace {

using Kind = Building::Kind;

// All but the roof's things are built in the frame of their wall, with the street towards -z.

constexpr Color neons[] = {palette::white, Color::Hex(0xFFE28A), Color::Hex(0xFFF3D0), Color::Hex(0xBFF4FF)};

// A quad is seen from one side, so the second takes the corners in reverse to show the other.
void Sheet(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Finish finish) {
    mesh.Quad(a, b, c, d, finish);
    mesh.Quad(d, c, b, a, finish);
}

/// Over a bay of a shop's front, in the frame of its wall. A van's camera rides at the height of its roof, and keeps
/// its near plane and a margin clear of the cloth: the valance hangs high enough above a SWAT van's roof for both.
struct Awning {
    // The cloth falls from `top` at the wall to `front` at its outer edge, and the valance hangs
    // on down to 3.02. `reach` is a z coordinate, negative because the street is that way; the
    // porch's `reach` is a plain distance.
    static constexpr float top = 3.4f, front = 3.2f, valance = 0.18f, reach = -1.35f;

    float centre;
    float width;

    Bounds Box() const { return {{centre - width / 2, front - valance, reach}, {centre + width / 2, top, 0}}; }
};

/// The roof over a house's front door.
struct Porch {
    static constexpr float half = 1.35f, reach = 1.5f, eaves = 2.55f, rise = 0.8f, overhang = 0.25f;
    static constexpr float postWidth = 0.14f, floorHeight = 0.1f;

    /// The roof and the posts that carry it.
    static constexpr Bounds Box() {
        // The 0.15 is how far the roof in `TrimHouse` runs out past the floor, so the two have to
        // change together.
        return {{-half - overhang, 0, -reach - 0.15f}, {half + overhang, eaves + rise, 0}};
    }

    /// The boards underfoot.
    static constexpr Bounds Floor() { return {{-half, 0, -reach}, {half, floorHeight, 0}}; }

    /// One of the two posts at its front corners; the other is its mirror image.
    static constexpr Bounds Post() {
        // Comes to x from 1.18 to 1.32 and z from -1.45 to -1.31, just inside the corner of the
        // floor.
        return Bounds::Around({half - 0.1f, eaves / 2, 0.12f - reach}, {postWidth, eaves, postWidth});
    }
};

float MiddleOfBay(float length, int bay, int bays) {
    // On 12 metres with 3 bays the middles are at -4, 0 and 4.
    return length * ((static_cast<float>(bay) + 0.5f) / static_cast<float>(bays) - 0.5f);
}

std::vector<Awning> AwningsOf(const Building& shop, Side side) {
    const Tier& ground = shop.tiers.front();
    const float length = LengthOf(ground.box.area, side);
    const int bays = BaysOf(ground, side);
    std::vector<Awning> awnings;
    // A seed divisible by 4 gives no awnings, and a remainder of 1 leaves out the middle bay,
    // which is where a door goes. Other seeds cover all the bays.
    for (int bay = 0; bay < bays && shop.seed % 4 != 0; ++bay) {
        if (bay == bays / 2 && shop.seed % 4 == 1) continue;
        // The 0.4 leaves a gap between neighbours: 12 metres in 3 bays make awnings 3.6 wide.
        awnings.push_back({MiddleOfBay(length, bay, bays), length / static_cast<float>(bays) - 0.4f});
    }
    return awnings;
}

void AddAwning(MeshBuilder& mesh, const Awning& awning, Color color, bool striped) {
    constexpr float top = Awning::top, front = Awning::front, valance = Awning::valance, reach = Awning::reach;
    const float centre = awning.centre, width = awning.width;
    // An odd number, so that the stripes at both ends have the shop's colour.
    const int stripes = striped ? 7 : 1;
    const float stripe = width / static_cast<float>(stripes);
    for (int index = 0; index < stripes; ++index) {
        const float left = centre - width / 2 + stripe * static_cast<float>(index), right = left + stripe;
        const Finish cloth = Finish(index % 2 ? palette::white : Lerp(color, palette::white, 0.08f)).LitAtNight(0.3f);
        mesh.Quad({left, front, reach}, {left, top, 0}, {right, top, 0}, {right, front, reach}, cloth);
        mesh.Panel({left + stripe / 2, front - valance / 2, reach}, {stripe, valance}, cloth);
    }
    const float left = centre - width / 2, right = centre + width / 2;
    // The underside runs parallel to the cloth, lower by the valance, with its corners in reverse
    // order so that it faces down.
    const Finish lining = Finish(color.Shaded(0.8f)).LitAtNight(0.4f);
    mesh.Quad({right, front - valance, reach}, {right, top - valance, 0}, {left, top - valance, 0},
              {left, front - valance, reach}, lining);
    // The ends close the gap between cloth and lining, and can be seen from within as well as from
    // outside.
    for (float x : {left, right}) {
        Sheet(mesh, {x, front - valance, reach}, {x, front, reach}, {x, top, 0}, {x, top - valance, 0}, color);
    }
}

void AddBalcony(MeshBuilder& mesh, Vec3 sill, Color flowers) {
    constexpr float width = 2.1f, depth = 0.75f, rail = 0.9f;
    mesh.Box(sill + Vec3{0, 0, -depth / 2}, {width, 0.14f, depth}, palette::white);
    // Seven bars 0.33 apart reach 0.99 to either side, within the slab's half width of 1.05.
    for (int bar = -3; bar <= 3; ++bar) {
        mesh.Panel(sill + Vec3{static_cast<float>(bar) * 0.33f, rail / 2, -depth}, {0.06f, rail}, palette::charcoal);
    }
    for (float x : {-width / 2, width / 2}) {
        Sheet(mesh, sill + Vec3{x, rail - 0.07f, -depth}, sill + Vec3{x, rail, -depth}, sill + Vec3{x, rail, 0},
              sill + Vec3{x, rail - 0.07f, 0}, palette::charcoal);
    }
    mesh.Box(sill + Vec3{0, rail, -depth}, {width, 0.18f, 0.2f}, flowers);
}

/// A sign that stands out from the wall, to be read from along the street.
void AddBladeSign(MeshBuilder& mesh, float x, const Building& shop) {
    constexpr float pitch = 0.72f;
    // The first word, or the whole name if it has no space. It is cut up by `char` below, so its
    // letters have to be of one byte each.
    const std::string_view word = shop.name.substr(0, shop.name.find(' '));
    const float height = pitch * static_cast<float>(word.size()) + 0.3f, bottom = 4.9f;
    // A sign that would rise above the roof is left out altogether. Six letters make a board 4.62
    // high, which needs a shop of at least 9.52.
    if (bottom + height > shop.Top().top - plan::groundLevel) return;
    mesh.Box({x, bottom + height / 2, -0.6f}, {0.2f, height, 1}, Finish(shop.accent).LitAtNight(0.9f));
    // One face for each direction along the street. The letters sit 0.12 from the middle of the
    // board, whose surface is at 0.1, so they stand just clear of it.
    for (float yaw : {90.f, -90.f}) {
        const auto face = mesh.At({x, bottom + height - 0.5f, -0.62f}, {0, yaw, 0});
        for (std::size_t letter = 0; letter < word.size(); ++letter) {
            AddLettering(mesh, word.substr(letter, 1), {0, -pitch * static_cast<float>(letter), -0.12f}, {0.54f},
                         Finish(palette::white).LitAtNight());
        }
    }
}

// Different remainders of the seed pick the details, so that they vary apart from one another.
// Seed 7 has awnings over all bays (3 by 4), striped (1 by 3), and balconies (2 by 5) unless the
// upper floors are brick.
void TrimShop(MeshBuilder& mesh, const Building& shop, Side side) {
    const Tier &ground = shop.tiers.front(), &upper = shop.tiers.back();
    const float length = LengthOf(ground.box.area, side), ceiling = ground.box.top - ground.box.bottom;
    mesh.Box({0, ceiling, -0.08f}, {length, 0.22f, 0.36f}, palette::white);
    AddLettering(mesh, shop.name, {0, 3.76f, -0.03f}, {.height = 0.62f, .maxWidth = length - 2},
                 Finish(neons[shop.seed % std::size(neons)]).LitAtNight());

    for (const Awning& awning : AwningsOf(shop, side)) AddAwning(mesh, awning, shop.accent, shop.seed % 3 != 0);
    // Name and awnings go on whichever side is asked for, but the blade sign or balconies on the
    // front alone.
    if (side != shop.front) return;
    if (shop.seed % 5 < 2) return AddBladeSign(mesh, length / 2 - 0.3f, shop);
    if (upper.facade == Facade::Brick || shop.seed % 5 == 4) return;
    // These bays are spread over the ground tier's length below, which relies on the upper tier
    // being as wide.
    const int upperBays = BaysOf(upper, side);
    const float floorHeight = (upper.box.top - upper.box.bottom) / static_cast<float>(upper.floors);
    for (int floor = 0; floor < std::min(upper.floors, 2); ++floor) {
        // Balconies step inwards on the way up: of 6 bays, the lower floor takes 0 and 5 and the
        // next one 1 and 4.
        for (int bay : {floor, upperBays - 1 - floor}) {
            AddBalcony(
                mesh,
                {MiddleOfBay(length, bay, upperBays), ceiling + floorHeight * static_cast<float>(floor) + 0.4f, 0},
                shop.seed % 2 ? palette::leaf : palette::coral);
        }
    }
}

void TrimTower(MeshBuilder& mesh, const Building& tower, Side side) {
    constexpr float width = 9, reach = 2.2f, height = 4.3f;
    const Tier& lobby = tower.tiers.front();
    mesh.Box({0, lobby.box.top - lobby.box.bottom, -0.1f}, {LengthOf(lobby.box.area, side) + 0.5f, 0.4f, 0.5f},
             Lerp(lobby.color, palette::white, 0.5f));
    mesh.Box({0, height + 0.2f, -reach / 2}, {width, 0.85f, reach}, Finish(tower.accent).LitAtNight(0.35f));
    // Its underside is at 4.02 and the canopy's at 4.075, so the lamp shows from below.
    mesh.Box({0, height - 0.25f, -reach / 2}, {width - 0.8f, 0.06f, reach - 0.6f},
             Finish(palette::lamplight).LitAtNight());
    AddLettering(mesh, tower.name, {0, height + 0.2f, -reach - 0.02f}, {.height = 0.52f, .maxWidth = width - 1},
                 Finish(palette::cream).LitAtNight());
}

void TrimHouse(MeshBuilder& mesh, const Building& house, Side side) {
    constexpr float half = Porch::half, reach = Porch::reach, eaves = Porch::eaves, wide = half + Porch::overhang;
    const Tier& ground = house.tiers.front();
    mesh.Block(Porch::Floor().Center().WithY(0), Porch::Floor().Size(), palette::lightGrey);
    mesh.ExtrudeZ({{-wide, eaves}, {wide, eaves}, {0, eaves + Porch::rise}}, -reach - 0.15f, 0, house.roofColor);
    // Stands 0.02 in front of the roof's end, as two faces in one plane would flicker.
    mesh.Triangle({-half, eaves + 0.06f, -reach - 0.17f}, {0, eaves + 0.68f, -reach - 0.17f},
                  {half, eaves + 0.06f, -reach - 0.17f}, palette::white);
    mesh.Box({0.95f, 2, -0.08f}, {0.18f, 0.28f, 0.16f}, Finish(palette::lamplight).LitAtNight());
    // Its foot is at 0.1, level with the porch floor.
    mesh.Panel({0, 0.72f, -0.02f}, {1.05f, 1.24f}, house.accent);
    mesh.OnBothSides([&] {
        // `Post` is the one on the right, and the mirroring adds the other.
        const Bounds post = Porch::Post();
        mesh.Block(post.Center().WithY(0), post.Size(), palette::white);
        // Boards over the corners of the house, which stand out 0.04 from both walls that meet
        // there.
        mesh.Block({LengthOf(ground.box.area, side) / 2 - 0.06f, 0, 0.06f},
                   {0.2f, house.Top().top - ground.box.bottom, 0.2f}, palette::white);
    });
}

void TrimWarehouse(MeshBuilder& mesh, const Building& warehouse, Side side) {
    // Leaves 3 metres free at either end, up to a width of 14: a front of 16 gives 10. The front
    // has to be longer than 8, or the lamp, 2 narrower than this, would have no width left.
    const float length = LengthOf(warehouse.Footprint(), side), width = std::min(length - 6, 14.f);
    mesh.Box({0, 4.7f, -0.9f}, {width + 1, 0.16f, 1.8f}, palette::darkGrey);
    mesh.Box({0, 4.58f, -1}, {width - 2, 0.08f, 0.3f}, Finish(palette::lamplight).LitAtNight());
    mesh.Box({0, 5.7f, -0.08f}, {width, 1.6f, 0.16f}, Finish(warehouse.accent).LitAtNight(0.4f));
    AddLettering(mesh, warehouse.name, {0, 5.7f, -0.19f}, {.height = 1, .maxWidth = width - 1},
                 Finish(palette::white).LitAtNight());
    mesh.OnBothSides([&] { mesh.Block({length / 2 - 0.1f, 0, 0.1f}, {0.5f, 9, 0.5f}, palette::lightGrey); });
}

void AddRoofClutter(MeshBuilder& mesh, const Building& building) {
    // The draws come in a fixed order, so one more or one less changes all that follow it.
    RandomSource random(building.seed);
    const Area roof = building.Top().area.Grown(-2.5f);
    const float y = building.Top().top;
    for (float x : {roof.minX, roof.maxX}) {
        const Vec3 foot{x, y, random.Range(roof.minZ, roof.maxZ)};
        if (random.Chance(0.25f)) {
            mesh.Block(foot, {1.5f, 1.2f, 1.5f}, palette::darkGrey);
            const auto there = mesh.At(foot);
            // Ends 4.1 above the roof, within the `roofClutterHeight` of 4.5 that a shop's cluster
            // bounds allow. Anything taller needs that raised too.
            mesh.Lathe({{0, 1.2f}, {1.2f, 1.2f}, {1.2f, 3.3f}, {0, 4.1f}}, palette::wood, 7,
                       MeshBuilder::Shading::Flat);
        } else {
            mesh.Block(foot, {1.8f, 1.2f, 2.4f}, palette::lightGrey);
            mesh.Disc(foot + Vec3{0, 1.25f, 0}, 0.7f, palette::darkGrey, 6);
        }
    }
}

}  // namespace

std::vector<Bounds> OverheadOf(const Building& building) {
    std::vector<Bounds> boxes;
    for (Side side : allSides) {
        if (!building.FacesStreet(side)) continue;
        const Pose wall = WallFrame(building.tiers.front().box, side);
        if (building.kind == Kind::House) boxes.push_back(Porch::Box().Placed(wall));
        // Towers and warehouses give no boxes here.
        if (building.kind != Kind::Shop) continue;
        for (const Awning& awning : AwningsOf(building, side)) boxes.push_back(awning.Box().Placed(wall));
    }
    return boxes;
}

std::vector<Bounds> PorchPostsOf(const Building& building) {
    std::vector<Bounds> posts;
    if (building.kind != Kind::House) return posts;
    for (Side side : allSides) {
        if (!building.FacesStreet(side)) continue;
        const Pose wall = WallFrame(building.tiers.front().box, side);
        // Mirroring swaps the ends: 1.18 to 1.32 becomes -1.32 to -1.18, which keeps `min` below
        // `max`.
        const Bounds right = Porch::Post(),
                     left{{-right.max.x, right.min.y, right.min.z}, {-right.min.x, right.max.y, right.max.z}};
        for (const Bounds& post : {left, right}) posts.push_back(post.Placed(wall));
    }
    return posts;
}

std::vector<Bounds> SolidTrimmingsOf(const Building& building) {
    std::vector<Bounds> solids = PorchPostsOf(building);
    if (building.kind != Kind::House) return solids;
    for (Side side : allSides) {
        if (building.FacesStreet(side))
            solids.push_back(Porch::Floor().Placed(WallFrame(building.tiers.front().box, side)));
    }
    return solids;
}

void AddTrimmings(MeshBuilder& mesh, const Building& building, Side side) {
    const bool flatShop = building.kind == Kind::Shop && building.roof == Building::Roof::Flat;
    // Comes before the wall's frame is entered, because the clutter is placed in world
    // coordinates. Tied to the front, it is added once even if the shop has several street sides.
    if (flatShop && side == building.front) AddRoofClutter(mesh, building);
    // The frame holds for as long as this variable lives, so it has to have a name though nothing
    // reads it.
    const auto onWall = mesh.Within(WallFrame(building.tiers.front().box, side));
    switch (building.kind) {
    case Kind::Shop: return TrimShop(mesh, building, side);
    case Kind::Tower: return TrimTower(mesh, building, side);
    case Kind::House: return TrimHouse(mesh, building, side);
    case Kind::Warehouse: return TrimWarehouse(mesh, building, side);
    case Kind::Containers: return;
    }
}

}  // namespace corvadine::content::town
