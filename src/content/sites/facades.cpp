/*
 * Builds the outside of a site in its own frame, where the street front lies on z = 0 and the
 * building runs back towards +z. ModelFacade gathers the mesh, the measurements, the brand colour
 * and a random source seeded by the site's id into one Building, and hands it to the function that
 * FacadeOf picks. The Building's methods and the free functions are shared parts for such
 * functions. A frame from mesh.At holds while its local lives, so nested parts are placed relative
 * to it. The parts share one random source, so the order of calls affects the look.
 */
#include "content/sites/facades.h"

#include "content/kit/palette.h"
#include "content/sites/room_styles.h"

namespace corvadine::content {

namespace facade {

using namespace palette;

namespace {

void Palm(MeshBuilder& mesh, RandomSource& luck) {
    // The lean in z is never positive, so the trunk tips away from the building or stands
    // straight.
    const Vec3 crown{luck.Range(-0.5f, 0.5f), luck.Range(5.5f, 7.f), luck.Range(-0.5f, 0.f)};
    mesh.Cone({}, crown, 0.24f, 0.14f, bark, 6);
    // Eight fronds, each with its own droop. A frond is 0.12 wide at the crown, 0.84 halfway and
    // 0.04 at the tip, which hangs 0.6 below its root.
    for (float degrees = 0; degrees < 360; degrees += 45) {
        const auto frond = mesh.At(crown, {luck.Range(-25.f, 5.f), degrees, 0});
        mesh.Loft({{{-0.06f, 0, 0}, {0, 0.08f, 0}, {0.06f, 0, 0}},
                   {{-0.42f, 0.1f, 1.3f}, {0, 0.35f, 1.3f}, {0.42f, 0.1f, 1.3f}},
                   {{-0.02f, -0.6f, 2.6f}, {0, -0.57f, 2.6f}, {0.02f, -0.6f, 2.6f}}},
                  leaf);
    }
}

}  // namespace

void Building::Shell(Color wall, Color trim) const {
    // A building entered by teleport needs no openings, so a solid block will do. The others get
    // real walls with the plan's openings left out.
    if (site.hasInterior) {
        mesh.Block({0, 0, depth / 2}, {width, height, depth}, wall);
    } else {
        const plan::Volume shell{site.building, site.front.y, site.front.y + height};
        for (const plan::Volume& piece : plan::WallsAround(shell, -plan::halfWallThickness, site.openings)) {
            // The plan's pieces are in world space. Taking off site.front brings them into the
            // frame of the front.
            mesh.Box(piece.Center() - site.front, piece.Size(), wall);
        }
    }
    // The slab's top is 0.02 above the walls, and the band below rises to height + 0.4, which
    // leaves a parapet of 0.38.
    mesh.Box({0, height - 0.05f, depth / 2}, {width, 0.14f, depth}, slate);
    Band(height + 0.15f, 0.5f, 0.35f, trim);
}

void Building::Band(float y, float thickness, float reach, Finish finish) const {
    // The front and back strips are longer by the reach at both ends and so fill the corners. The
    // side strips span just the depth and meet them without overlap.
    for (const float z : {-reach / 2, depth + reach / 2})
        mesh.Box({0, y, z}, {width + 2 * reach, thickness, reach}, finish);
    mesh.OnBothSides([&] { mesh.Box({(width + reach) / 2, y, depth / 2}, {reach, thickness, depth}, finish); });
}

void Building::OnEachWall(const std::function<void(float, bool)>& model) const {
    // Open walls straddle the edge of the plan, so their outer face lies half a wall further out
    // than that of a solid block.
    const float skin = site.hasInterior ? 0 : plan::halfWallThickness;
    for (int side = 0; side < 4; ++side) {
        const bool isFlank = side % 2 == 1;
        // The first frame turns about the middle of the building and the second steps out to the
        // wall, so they must be made in this order. With a width of 20 and a depth of 12, the
        // front lies 6 from the middle and is 20 long, while a flank lies 10 away and is 12 long.
        const auto turned = mesh.At({0, 0, depth / 2}, {0, 90.f * static_cast<float>(side), 0});
        const auto wall = mesh.At({0, 0, -(isFlank ? width : depth) / 2 - skin});
        model(isFlank ? depth : width, side == 0);
    }
}

void Building::Window(Vec2 centre, Vec2 size, Color frame) const {
    const auto place = mesh.At({centre.x, centre.y, 0});
    // The layers step outwards to keep their faces apart: frame at -0.06, panes at -0.08, bar at
    // -0.1.
    mesh.Box({0, 0, -0.03f}, {size.x + 0.3f, size.y + 0.3f, 0.06f}, frame);
    mesh.Box({0, -size.y / 2 - 0.16f, -0.1f}, {size.x + 0.5f, 0.12f, 0.2f}, frame);
    // Glass and blind share the height. For a height of 2 and a blind of 1, the glass is centred
    // at -0.5 and the blind at 0.5. Without a blind the second number is not drawn.
    const float blind = luck.Chance(0.55f) ? size.y * luck.Range(0.35f, 0.8f) : 0;
    mesh.Panel({0, -blind / 2, -0.08f}, {size.x, size.y - blind}, Finish(darkGlass).Glossy(1));
    if (blind > 0)
        mesh.Panel({0, (size.y - blind) / 2, -0.08f}, {size.x, blind},
                   Finish(lamplight.Shaded(0.9f)).Glossy(1).LitAtNight());
    mesh.Panel({0, 0, -0.1f}, {0.08f, size.y}, frame);
}

void Building::WindowRow(float length, float y, Vec2 size, float spacing, Color frame, float gap) const {
    // A length of 10 at a spacing of 3 gives three windows, at -3, 0 and 3. A wall shorter than
    // the spacing gets none.
    const float count = std::floor(length / spacing);
    for (float i = 0.5f; i < count; ++i) {
        const float x = (i - count / 2) * spacing;
        // The centre of the window is what counts: a gap of 2 drops the one at 0, and a gap of 0
        // drops none.
        if (std::abs(x) >= gap / 2) Window({x, y}, size, frame);
    }
}

void Building::RoofPlant(int units) const {
    for (int unit = 0; unit < units; ++unit) {
        const float along = (static_cast<float>(unit) + 0.5f) / static_cast<float>(units) - 0.5f;
        // Two units stand at -0.2 and 0.2 of the width. They keep to the rear half of the roof,
        // away from the street.
        const Vec3 foot{along * width * 0.8f, height, depth * luck.Range(0.5f, 0.85f)};
        mesh.Block(foot, {2.2f, 1.1f, 1.5f}, lightGrey);
        mesh.Disc(foot + Vec3{0, 1.12f, 0}, 0.55f, darkGrey, 8);
    }
}

void Building::Planters(bool palms) const {
    for (const auto& [kind, spot, size] : site.porch) {
        if (kind != plan::FixtureKind::Plant) continue;
        const auto place = mesh.At(spot.position - site.front);
        mesh.Block({}, size, concrete);
        // Narrower by 0.15 on each side and 0.05 higher, so that the concrete shows as a rim.
        mesh.Block({}, size + Vec3{-0.3f, 0.05f, -0.3f}, grass);
        if (palms) {
            Palm(mesh, luck);
        } else {
            // The ball's centre is 0.3 of the width above the planter but its radius is 0.4, so it
            // sinks in a little and does not float.
            mesh.Sphere({0, size.y + size.x * 0.3f, 0}, Vec3::one * size.x * 0.4f, leaf, 7, MeshBuilder::Shading::Flat);
        }
    }
}

void Awning(MeshBuilder& mesh, float x, float y, float width, Color stripe) {
    // An odd number, so that both ends have the stripe's colour. A width of 4.4 gives 9 stripes.
    const int stripes = RoundToInt(width / 1.1f) * 2 + 1;
    const float each = width / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float from = x - width / 2 + each * static_cast<float>(i);
        mesh.ExtrudeX({{0, y}, {-1.3f, y - 0.55f}, {-1.3f, y - 0.78f}, {-1.26f, y - 0.6f}, {0, y - 0.06f}}, from,
                      from + each, Finish(i % 2 ? white : stripe).LitAtNight(0.35f));
    }
}

void Signboard(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size, Color plate, Color letters) {
    mesh.Box(centre + Vec3{0, 0, 0.1f}, {size.x + 0.2f, size.y + 0.2f, 0.16f}, Finish(letters).LitAtNight());
    mesh.Box(centre + Vec3{0, 0, 0.08f}, {size.x, size.y, 0.2f}, Finish(plate).LitAtNight(0.7f));
    // The letters start on the front of the plate, which is 0.02 before the centre and 0.04 before
    // the border.
    AddLettering(mesh, text, centre - Vec3{0, 0, 0.02f},
                 {.height = size.y * 0.62f, .depth = 0.03f, .maxWidth = size.x * 0.92f},
                 Finish(letters).Glowing(0.5f).LitAtNight());
}

void Lantern(MeshBuilder& mesh, Vec2 at, Color light) {
    const auto place = mesh.At({at.x, at.y, -0.35f});
    mesh.Box({0, -0.03f, 0.15f}, {0.08f, 0.06f, 0.45f}, black);
    mesh.TaperedBox({}, {0.2f, 0.2f}, {0.32f, 0.32f}, 0.45f, Finish(light).LitAtNight());
    mesh.TaperedBox({0, 0.45f, 0}, {0.4f, 0.4f}, {0.04f, 0.04f}, 0.16f, black);
}

void Flag(MeshBuilder& mesh, Vec3 foot, Color cloth) {
    const auto place = mesh.At(foot);
    mesh.Cylinder({}, {0, 6, 0}, 0.07f, white, 5);
    const MeshBuilder::Outline ripple{{0, 0},        {0.9f, -0.2f}, {1.8f, 0.1f},
                                      {2.6f, -0.1f}, {1.8f, 0.14f}, {0.9f, -0.16f}};
    // Three strips of 0.5 that touch. The comparison is exact because y comes from the same
    // literal.
    for (const float y : {4.3f, 4.8f, 5.3f}) mesh.ExtrudeY(ripple, y, y + 0.5f, y == 4.8f ? white : cloth);
}

void Roundel(MeshBuilder& mesh, Vec3 centre, float radius, Finish finish, int sides) {
    // The centre is that of the front face, and the thickness goes back towards the wall.
    mesh.Cylinder(centre, centre + Vec3{0, 0, 0.1f}, radius, finish, sides);
}

void Star(MeshBuilder& mesh, Vec3 centre, float radius, Finish finish) {
    MeshBuilder::Outline points;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones are notches. The first points straight up.
        const Vec3 point = Quat::Euler(0, 0, 36.f * static_cast<float>(i)) * Vec3::up * radius * (i % 2 ? 0.45f : 1);
        points.push_back((centre + point).XY());
    }
    mesh.ExtrudeZ(points, centre.z, centre.z + 0.1f, finish);
}

}  // namespace facade

namespace {

using FacadeModel = void (*)(const facade::Building&);

/// A new kind of site stops the build here until it has a front.
FacadeModel FacadeOf(plan::SiteKind kind) {
    switch (kind) {
    case plan::SiteKind::GasStation: return facade::GasStation;
    case plan::SiteKind::BetCenter: return facade::BetCenter;
    case plan::SiteKind::JewelryStore: return facade::JewelryStore;
    case plan::SiteKind::Casino: return facade::Casino;
    case plan::SiteKind::CentralBank: return facade::CentralBank;
    case plan::SiteKind::WatchShop: return facade::WatchShop;
    case plan::SiteKind::BlueCorp: return facade::BlueCorp;
    // This kind leaves by the last return, so that every path gives a model.
    case plan::SiteKind::PoliceStation: break;
    }
    return facade::PoliceStation;
}

}  // namespace

void ModelFacade(MeshBuilder& mesh, MeshBuilder& raised, const plan::Site& site) {
    RandomSource luck(static_cast<std::uint64_t>(site.id) + 1);
    // The values follow the order of Building's fields. The random source is held by reference and
    // lives only for this call.
    FacadeOf(site.kind)(
        {mesh, site, site.building.Width(), site.height, site.building.Depth(), BrandColor(site.kind), luck, raised});
}

}  // namespace corvadine::content
