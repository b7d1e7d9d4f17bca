/*
 * Paints the island as seen from above, out of the same plan and props that describe the city.
 * `PaintMap` works from the bottom up, from sea, shore, streets and buildings to greenery and the
 * helipad, and each step may cover what came before it. The two `Drawn` functions carry ground
 * coordinates into the picture, so what they place agrees with the positions that MapPoints gives.
 * The result is painted once, on the first call of `MapPicture`, and then shared.
 */
#include "content/screens/hud/map_picture.h"

#include "content/city/city.h"
#include "content/city/layout/layout.h"
#include "content/city/props/prop_models.h"
#include "content/kit/painter.h"
#include "content/kit/palette.h"
#include "content/plan/island.h"
#include "content/plan/places.h"
#include "hud/map/map_points.h"
#include "platform/math/random.h"

namespace corvadine::content {
namespace {

// Divided by the picture's size to give the sprite's scale, so the texture's side stays at 2048
// pixels if the map's units change.
constexpr float texturePixels = 2048;

constexpr Color shallows = Color::Hex(0x63C3CF);
constexpr Color pavement = Color::Hex(0x2F3644);
constexpr Color road = Color::Hex(0xE9E4D6);
constexpr Color plot = Color::Hex(0x77705F);
constexpr Color landmark = Color::Hex(0xD9AE62);
constexpr Color footpath = Color::Hex(0xD9C48F);
constexpr Color treeTop = Color::Hex(0x376E44);
constexpr Color shadow = Color::Hex(0x10141C, 0.35f);

/// By plan::ShoreKind.
constexpr Color shoreColors[] = {Color::Hex(0x7D8592), Color::Hex(0xD9C48F), Color::Hex(0x5C8F5A)};

// `ground` fills the lots of a district, `roofs` the buildings that stand on them.
struct DistrictLook {
    Color ground, roofs;
};

/// By plan::District.
constexpr DistrictLook districtLooks[] = {
    {Color::Hex(0x4A5366), Color::Hex(0x7886A1)}, {Color::Hex(0x575463), Color::Hex(0x8C8496)},
    {Color::Hex(0x4F7455), Color::Hex(0x9A8A7A)}, {Color::Hex(0x505A62), Color::Hex(0x7E929E)},
    {Color::Hex(0x4F9455), Color::Hex(0x3E7A48)},
};

// MapPoints counts from the picture's centre with y upwards, the painter from the top left corner
// with y downwards. A relative position of (10, 20) therefore lands 10 right of the centre and 20
// above it.
Vec2 Drawn(Vec2 ground) {
    const Vec2 point = MapPoints::RelativePosition({ground.x, 0, ground.y});
    return {MapPoints::pictureSize / 2 + point.x, MapPoints::pictureSize / 2 - point.y};
}

Path Drawn(const plan::Area& area, float cornerMetres = 0) {
    // The corner with the least x and the greatest z is the top left one once z points up the
    // picture. Sizes and corners only need the scale, as they have no origin.
    return Path::Rectangle(Drawn(Vec2{area.minX, area.maxZ}),
                           Vec2{area.Width(), area.Depth()} * MapPoints::locationOffset,
                           cornerMetres * MapPoints::locationOffset);
}

// The fixed seed gives the same waves on every run. Each wave is 12 wide and strays up to 13 from
// its place on a grid of 40, so two neighbours stay at least 14 apart and don't run into each
// other.
void PaintSea(Painter& painter) {
    constexpr float pitch = 40;
    painter.Fill(Path::Rectangle({}, painter.Size()), mapSeaColor);
    RandomSource random(3);
    for (float y = pitch / 2; y < MapPoints::pictureSize; y += pitch) {
        for (float x = pitch / 2; x < MapPoints::pictureSize; x += pitch) {
            const Path wave = Path("M-6 0 Q-3 3 0 0 Q3 3 6 0").Moved(Vec2{x, y} + random.InUnitCircle() * 13);
            // They die away from the island, so that the picture has no edge.
            const float nearness = 1 - Distance(Vec2{x, y}, painter.Size() / 2) / (MapPoints::pictureSize * 0.55f);
            // At the middle of an edge the distance is half the picture's size, and 1 - 0.5 / 0.55
            // leaves about 0.09. Towards the corners the value falls below zero, hence the clamp.
            painter.Stroke(wave, 0.9f, shallows.WithAlpha(Clamp01(nearness)));
        }
    }
}

void PaintIsland(Painter& painter) {
    const std::vector<plan::ShorePoint>& shore = plan::Shore();
    std::vector<Vec2> coast;
    for (const plan::ShorePoint& point : shore) coast.push_back(Drawn(point.edge));
    // The wide strokes come before the fill, which hides their inner halves and leaves two bands
    // of shallows outside the coast.
    painter.Stroke(Path::Polygon(coast), 22, shallows.WithAlpha(0.14f));
    painter.Stroke(Path::Polygon(coast), 9, shallows.WithAlpha(0.3f));
    painter.FillOutlined(Path::Polygon(coast), pavement, 0.9f, Color::white.WithAlpha(0.55f));

    for (std::size_t rib = 0; rib < shore.size(); ++rib) {
        // The remainder joins the last point to the first, which closes the ring. Each piece takes
        // its colour from the point where it begins.
        const plan::ShorePoint &from = shore[rib], &to = shore[(rib + 1) % shore.size()];
        const Color color = shoreColors[static_cast<int>(from.kind)];
        // The rim closes the seams between the pieces.
        painter.FillOutlined(Path::Polygon({Drawn(from.inland), Drawn(from.edge), Drawn(to.edge), Drawn(to.inland)}),
                             color, 0.2f, color);
    }
}

// Carriageways and junctions go into one path, so they are filled together. The lots come
// afterwards and lie over the road wherever the two meet.
void PaintStreets(Painter& painter) {
    Path streets;
    for (const plan::Street& street : plan::Streets()) streets += Drawn(street.carriageway);
    for (const plan::Junction& junction : plan::Junctions()) streets += Drawn(junction.Square());
    painter.Fill(streets, road);
    for (const plan::Lot& lot : plan::Lots())
        painter.Fill(Drawn(lot.area, 2), districtLooks[static_cast<int>(lot.district)].ground);
}

void PaintBuilding(Painter& painter, const plan::Volume& building, Color roof) {
    // The shadow grows with the building's height: 21 metres give 0.7, anything under 9 metres
    // gives 0.3, and from 42 metres on it stays at 1.4.
    const float shadowLength = Clamp((building.top - building.bottom) / 30, 0.3f, 1.4f);
    const Path footprint = Drawn(building.area.Grown(-0.6f));
    painter.Fill(footprint.Moved({shadowLength, shadowLength}), shadow);
    painter.Fill(footprint, roof);
}

void PaintBuildings(Painter& painter) {
    constexpr float narrowestShown = 4;
    for (const plan::Volume& building : CityObstacles()) {
        // There is no lot under obstacles that stand outside the lots, and without one there is no
        // district to take the roof's colour from. Thin obstacles would be mere specks at this
        // scale.
        const plan::Lot* lot = plan::LotAt(building.Center());
        if (!lot || std::min(building.area.Width(), building.area.Depth()) < narrowestShown) continue;
        PaintBuilding(painter, building, districtLooks[static_cast<int>(lot->district)].roofs);
    }
    // The plots come after the ordinary buildings, so that their ground covers whatever was drawn
    // there and the landmark colour stands out.
    for (const plan::Plot& site : plan::Plots()) {
        painter.Fill(Drawn(site.area), plot);
        PaintBuilding(painter, site.building, landmark);
    }
}

void PaintGreenery(Painter& painter, const town::Quarter& quarter) {
    using enum town::PropKind;
    constexpr float crownMetres = 3.2f;
    for (const town::Patch& patch : quarter.patches) {
        if (patch.ground == town::Ground::Sand) painter.Fill(Drawn(patch.area), footpath);
    }
    for (const town::Prop& prop : quarter.props) {
        const Vec3 at = prop.spot.position;
        // Where the quarter belongs to a lot, trees that stand outside the lots are left out. A
        // quarter without one shows all its trees.
        const bool isTree = prop.kind == Tree || prop.kind == Pine || prop.kind == Poplar || prop.kind == Palm;
        if (prop.kind == Pond) {
            const Vec2 half = town::model::pondSize / 2;
            painter.Fill(Drawn(plan::Area::Around(at.x, at.z, half.x, half.y), 5), shallows);
        } else if (isTree && (!quarter.lot || plan::LotAt(at))) {
            painter.Fill(Path::Circle(Drawn(at.XZ()), crownMetres * MapPoints::locationOffset), treeTop);
        }
    }
}

/// The pad drawn larger than it is, as the one place where the helicopter stands must be found from the map.
void PaintHelipad(Painter& painter) {
    // In units of the picture, not in metres, unlike the crowns of the trees.
    constexpr float radius = 7.5f;
    const Vec2 centre = Drawn(plan::Helipad().position.XZ());
    painter.FillOutlined(Path::Circle(centre, radius), palette::asphalt, 1, Color::white);
    painter.Stroke(Path::Circle(centre, radius - 1.7f), 1.3f, palette::yellow);
    painter.Fill(Path::Text("H", centre, 8.5f));
}

void PaintMap(Painter& painter) {
    PaintSea(painter);
    PaintIsland(painter);
    PaintStreets(painter);
    PaintBuildings(painter);
    for (const town::Quarter& quarter : town::Quarters()) PaintGreenery(painter, quarter);
    // Last, so that no tree or roof can hide it.
    PaintHelipad(painter);
}

}  // namespace

const SpritePtr& MapPicture() {
    static const SpritePtr sprite =
        PaintedSprite(Vec2{1, 1} * MapPoints::pictureSize, texturePixels / MapPoints::pictureSize, PaintMap);
    return sprite;
}

}  // namespace corvadine::content
