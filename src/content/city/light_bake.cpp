/*
 * Bakes sunlight, open sky, the height of shadows on walls and lamplight for one area of the town
 * into the four channels of a bitmap. `BakeLight` sets up a grid of texels, feeds it the buildings
 * and props of the quarters near enough to matter, then the plots and fuel stations, and lets
 * `Finish` write the grid out. Things are reduced to boxes, round crowns and lamps, and all of
 * these reach the grid through `Visit`. Sun keeps its minimum, wall shadow its maximum, sky is
 * multiplied and lamps are blended, so the order of adding does not matter.
 */
#include "content/city/light_bake.h"

#include "content/city/props/prop_types.h"
#include "content/plan/places.h"
#include "content/plan/sites.h"
#include "platform/render/lighting.h"

namespace corvadine::content::town {
namespace {

using plan::groundLevel;

/// How far a shadow falls along x and z for each metre of height.
constexpr Vec2 shadowFall{-towardsBakedSun.x / towardsBakedSun.y, -towardsBakedSun.z / towardsBakedSun.y};
// `AddBox` stretches its reach only towards larger x and z and sorts the faces of a box by these
// signs. With this sun a 10 m wall throws its shadow 5.7 m east and 6.6 m north.
static_assert(shadowFall.x > 0 && shadowFall.y > 0);
// Enough for things up to about 150 m tall, as 100 / 0.656 = 152. A taller one would lose the tip
// of its shadow wherever its quarter is skipped.
constexpr float longestShadow = 100;

/// Shades and lights a grid of texels, one thing at a time.
class Bake {
public:
    // `texelSize` is the width of a texel and sets the softness of shadows in both directions, so
    // texels should be about square. The cast comes before the product, which could otherwise
    // overflow an int.
    Bake(const Area& area, int width, int height)
        : area(area),
          width(width),
          height(height),
          texelSize(area.Width() / static_cast<float>(width)),
          texels(static_cast<std::size_t>(width) * height) {}

    bool MayTouch(const Area& other) const { return other.Grown(longestShadow).Overlaps(area); }

    /// A box that floats shades only the ground.
    void AddBox(const Volume& box) {
        // From here on heights count from the ground, and whatever lies below it is cut off.
        const float top = box.top - groundLevel, bottom = std::max(box.bottom - groundLevel, 0.f);
        const Area& at = box.area;
        const float girth = std::min(at.Width(), at.Depth());
        if (top < 0.4f) return;
        const bool shadesWalls = bottom == 0 && girth > 2 && top > 2;
        // A shadow's edge fades over `texelSize / 0.3` metres of the ray's height, with half the
        // sun left at depth 0. For texels of 0.5 m that is 1.7 m of height, or about two texels on
        // the ground along x.
        const float sharpness = 0.3f / texelSize;
        const Area reach{at.minX, at.minZ, at.maxX + shadowFall.x * top, at.maxZ + shadowFall.y * top};
        Visit(reach.Grown(texelSize), [&](Texel& texel, float x, float z) {
            // The heights at which a ray from here to the sun enters and leaves the box's column.
            const float enters = std::fmax((x - at.maxX) / shadowFall.x, (z - at.maxZ) / shadowFall.y);
            const float leaves = std::fmin((x - at.minX) / shadowFall.x, (z - at.minZ) / shadowFall.y);
            const float depth = std::fmin(leaves, top) - std::fmax(enters, bottom);
            // Takes the minimum, since a sun that is hidden twice is no darker. A thing thinner
            // than a texel takes away only its share: a post of 0.1 m on texels of 0.5 m removes
            // at most a fifth.
            texel.sun = std::fmin(texel.sun, 1 - Clamp01(depth * sharpness + 0.5f) * Clamp01(girth / texelSize));
            // `enters` is what the ray has climbed when it meets the box, so a wall here is shaded
            // up to the top less that climb. Three metres east of a 12 m box `enters` is 5.3, and
            // the shadow reaches 6.7 m up. Ground under the box itself has no positive `enters`
            // and is left out.
            if (shadesWalls && enters > 0 && enters < leaves) texel.shadow = std::fmax(texel.shadow, top - enters);
        });
        if (bottom > 0) return;
        // Darkens the sky round the foot. A house reaches 3.2 m out and takes 0.4 of the sky at
        // its wall; a thin post reaches 0.7 m and takes 0.15.
        const float range = Clamp(std::min(top, girth) * 0.7f, 0.7f, 3.2f), darkness = girth > 0.6f ? 0.4f : 0.15f;
        Around(at, range, [&](Texel& texel, float nearness) { texel.sky *= 1 - darkness * nearness * nearness; });
    }

    // Treats the shadow as a round spot, shifted by the height of the crown's centre. With a
    // radius of 2 and texels of 0.5 m the spot ends 2.55 m out and is at its darkest from 1.8 m
    // inwards, where a tenth of the sun still comes through.
    void AddCrown(Vec3 centre, float radius) {
        const Vec2 shadow = centre.XZ() + shadowFall * (centre.y - groundLevel);
        const float range = radius * 1.15f + texelSize / 2, sharpness = range / std::max(texelSize * 1.5f, 0.7f);
        Around(PointAt(shadow), range, [&](Texel& texel, float nearness) {
            texel.sun = std::fmin(texel.sun, 1 - 0.9f * Clamp01(nearness * sharpness));
        });
        Around(PointAt(centre.XZ()), radius * 1.4f,
               [](Texel& texel, float nearness) { texel.sky *= 1 - 0.2f * nearness; });
    }

    void AddLamp(const Area& source, float range, float strength) {
        Around(source, range, [&](Texel& texel, float nearness) {
            // Each lamp lights a share of what is still dark, so the sum stays within 1 as long as
            // `strength` does. Two lamps of 0.7 on one spot make 0.7 + 0.3 * 0.7 = 0.91.
            texel.lamp += (1 - texel.lamp) * strength * nearness * nearness * (3 - 2 * nearness);
        });
    }

    static Area PointAt(Vec2 point) { return {point.x, point.y, point.x, point.y}; }

    Bitmap Finish() const {
        Bitmap picture(width, height);
        Color32* pixel = picture.Pixels().data();
        // The root gives low shadows finer steps: a quarter of the range is stored as 0.5. Whoever
        // reads this channel has to square it and multiply by `shadowRange`.
        for (const Texel& texel : texels) {
            *pixel++ = Color{texel.sun, texel.sky, std::sqrt(texel.shadow / Lightmap::shadowRange), texel.lamp};
        }
        return picture;
    }

private:
    struct Texel {
        float sun = 1;
        float sky = 1;
        /// The height up to which a wall here is in shadow.
        float shadow = 0;
        float lamp = 0;
    };

    // Widens the part to whole texels and cuts it to the grid. A part that lies outside leaves the
    // loops empty, so callers need not test for that.
    void Visit(const Area& part, const auto& visit) {
        const float depthOfTexel = area.Depth() / static_cast<float>(height);
        const int left = std::max(FloorToInt((part.minX - area.minX) / texelSize), 0);
        const int right = std::min(CeilToInt((part.maxX - area.minX) / texelSize), width);
        const int last = std::min(CeilToInt((part.maxZ - area.minZ) / depthOfTexel), height);
        for (int row = std::max(FloorToInt((part.minZ - area.minZ) / depthOfTexel), 0); row < last; ++row) {
            const float z = area.minZ + (static_cast<float>(row) + 0.5f) * depthOfTexel;
            Texel* line = texels.data() + static_cast<std::size_t>(row) * width;
            for (int column = left; column < right; ++column) {
                visit(line[column], area.minX + (static_cast<float>(column) + 0.5f) * texelSize, z);
            }
        }
    }

    /// Visits what lies within a range of an area, with a nearness that falls from 1 on it to 0 at that range.
    void Around(const Area& source, float range, const auto& visit) {
        Visit(source.Grown(range), [&](Texel& texel, float x, float z) {
            const float dx = x - Clamp(x, source.minX, source.maxX), dz = z - Clamp(z, source.minZ, source.maxZ);
            const float nearness = 1 - std::sqrt(dx * dx + dz * dz) / range;
            // `Visit` covers a rectangle, whose corners lie beyond the range.
            if (nearness > 0) visit(texel, nearness);
        });
    }

    Area area;
    int width;
    int height;
    float texelSize;
    std::vector<Texel> texels;
};

void AddBuilding(Bake& bake, const Building& building) {
    for (Volume solid : building.Solids()) {
        // A solid that begins higher up would count as floating and leave walls and sky untouched.
        // Only this copy is changed.
        solid.bottom = groundLevel;
        bake.AddBox(solid);
    }
    for (Side side : allSides) {
        if (!building.FacesStreet(side)) continue;
        // Light spills from all of a row of shop windows, and otherwise from the lamp over the door.
        const bool glazed = building.kind == Building::Kind::Shop || building.kind == Building::Kind::Tower;
        const plan::Spot wall = MiddleOf(building.Footprint(), side);
        const float half = glazed ? LengthOf(building.Footprint(), side) / 2 - 2.5f : 0;
        const Area left = Bake::PointAt(wall.Offset(-half, 0, 1.2f).XZ());
        bake.AddLamp(left.Joined(Bake::PointAt(wall.Offset(half, 0, 1.2f).XZ())),
                     building.kind == Building::Kind::Warehouse ? 11 : 5.5f, glazed ? 0.3f : 0.7f);
    }
}

void AddProp(Bake& bake, const Prop& prop) {
    const PropType& type = TypeOf(prop.kind);
    // What can be knocked down would leave its shadow behind.
    if (type.role != PropType::Role::Breakable) {
        for (const Volume& solid : SolidsOf(prop)) bake.AddBox(solid);
    }
    const Pose pose = prop.spot.ToPose();
    // Crown and glow are baked for breakable props too. The radius follows the upward scale alone,
    // so the crown stays round.
    if (type.crown.radius > 0)
        bake.AddCrown(pose.ToWorld(type.crown.centre * prop.scale), type.crown.radius * prop.scale.y);
    if (type.glow.radius > 0) bake.AddLamp(Bake::PointAt(pose.ToWorld(type.glow.source).XZ()), type.glow.radius, 1);
}

// Plots are not tested for nearness, as `Visit` drops whatever misses the grid.
void AddPlots(Bake& bake) {
    constexpr float canopyHeight = 5.2f;
    for (const plan::Plot& plot : plan::Plots()) {
        bake.AddBox(plot.building);
        const Area& building = plot.building.area;
        bake.AddLamp({building.minX + 2, building.minZ - 3, building.maxX - 2, building.minZ - 2}, 14, 0.8f);
    }
    for (const plan::FuelStationPlace& station : plan::FuelStations()) {
        // The underside hangs 4.5 m up, so `AddBox` takes the canopy as floating and the ground
        // below keeps its sky.
        bake.AddBox({station.pumpArea, groundLevel + canopyHeight - 0.7f, groundLevel + canopyHeight});
        bake.AddLamp(station.pumpArea.Grown(-2), 11, 0.9f);
    }
    bake.AddLamp(Bake::PointAt(plan::Helipad().position.XZ()), 2 * plan::helipadRadius, 0.8f);
}

}  // namespace

Bitmap BakeLight(const Area& area, int width, int height) {
    Bake bake(area, width, height);
    for (const Quarter& quarter : Quarters()) {
        if (!bake.MayTouch(quarter.area)) continue;
        for (const Building& building : quarter.buildings) AddBuilding(bake, building);
        for (const Prop& prop : quarter.props) AddProp(bake, prop);
    }
    AddPlots(bake);
    return bake.Finish();
}

}  // namespace corvadine::content::town
