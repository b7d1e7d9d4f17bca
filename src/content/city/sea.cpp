#include "content/city/sea.h"

#include "content/city/props/prop_models.h"
#include "content/city/scenery.h"
#include "content/kit/palette.h"
#include "content/kit/texture_builder.h"
#include "core/layers.h"
#include "platform/base/lists.h"
#include "platform/render/deferred_mesh_renderer.h"
#include "world/sky/water_basic.h"

namespace corvadine::content::town {
namespace {

/// The water's shader takes distances from the shore between these, in metres.
constexpr float inland = -16;
constexpr float offshore = 48;

constexpr float coastCell = 12;
/// The coastal water is cut into this many pieces each way, so that a view draws only those in front of it.
constexpr int coastCuts = 6;
/// The open sea lies a little lower than the coastal water, and runs on under it.
constexpr float openSeaDrop = 0.5f;
constexpr float openSeaCell = 110;
constexpr float horizon = 4000;
constexpr float bobPerFrame = 0.0008f;

std::shared_ptr<Material> MakeWaterMaterial(float repeatsPerMetre) {
    static const TexturePtr waves =
        PaintTexture(128,
                     [](TextureBuilder& texture) {
                         texture.Each([](Vec2 at, Color) {
                             const auto swell = [at](int seed) {
                                 return 0.6f * TilingNoise(at, 7, seed) + 0.4f * TilingNoise(at, 17, seed);
                             };
                             return Color{swell(1), swell(2), Lerp(0.3f, 0.7f, swell(3))};
                         });
                     },
                     {.repeat = true});
    auto material = std::make_shared<Material>(Material::Shader::Water, Material::Blend::Opaque, waves);
    // After the land, which hides most of it.
    material->renderQueue = Material::geometryQueue + 1;
    material->SetFloat("_WaveScale", repeatsPerMetre);
    material->SetVector("WaveSpeed", {9, 5, -4, -3});
    return material;
}

Color WaterAt(float fromShore) {
    return Lerp(palette::shallows, palette::deepSea, SmoothStep(0, 1, fromShore / offshore))
        .WithAlpha(InverseLerp(inland, offshore, fromShore));
}

/// How far out to sea a point is; less than 0 on land.
float FromShore(Vec2 point) {
    float nearest = std::numeric_limits<float>::max(), aside = 0;
    for (int piece = 0; piece < Count(plan::Shore()); ++piece) {
        const Vec2 from = RibAt(piece).waterline;
        if (std::abs(from.x - point.x) > 2 * offshore || std::abs(from.y - point.y) > 2 * offshore) continue;
        const Vec2 way = RibAt(piece + 1).waterline - from, offset = point - from;
        const float distance = Distance(offset, way * Clamp01(Dot(offset, way) / SqrLength(way)));
        const float left = Dot(offset, Normalized(Vec2{-way.y, way.x}));
        // Off a corner both pieces are as near, and the one that faces the point more squarely knows the side.
        if (distance < nearest - 0.01f || (distance < nearest + 0.01f && std::abs(left) > std::abs(aside))) {
            nearest = distance;
            aside = left;
        }
    }
    return nearest <= offshore ? nearest * Sign(aside) : plan::IsLand(AtHeight(point)) ? -offshore : offshore;
}

/// Adds the cells of a grid that lie along the coast, or else all that are not wholly inland.
void AddGrid(MeshBuilder& mesh, const std::vector<float>& xs, const std::vector<float>& zs, float y, bool coastal) {
    std::vector<float> distances;
    for (float z : zs) {
        for (float x : xs) distances.push_back(FromShore({x, z}));
    }
    const std::size_t columns = xs.size();
    for (std::size_t first = 0; first + columns < distances.size(); ++first) {
        if (first % columns == columns - 1) continue;
        const std::size_t corners[] = {first, first + columns, first + columns + 1, first + 1};
        const auto [least, most] =
            std::minmax({distances[corners[0]], distances[corners[1]], distances[corners[2]], distances[corners[3]]});
        if (coastal ? most < -coastCell / 2 || least >= offshore : most <= -offshore) continue;
        std::uint32_t last = 0;
        for (std::size_t corner : corners) {
            last = mesh.AddVertex({xs[corner % columns], y, zs[corner / columns]}, Vec3::up,
                                  WaterAt(coastal ? distances[corner] : offshore));
        }
        mesh.AddTriangle(last - 3, last - 2, last - 1);
        mesh.AddTriangle(last - 3, last - 1, last);
    }
}

std::vector<float> Steps(float from, float to, float step) {
    std::vector<float> steps{from};
    while (steps.back() < to) steps.push_back(steps.back() + step);
    return steps;
}

/// Neighbouring runs of grid lines that share their ends, so that their cells are those of the whole grid.
std::vector<std::vector<float>> Cut(const std::vector<float>& lines) {
    const std::size_t cells = lines.size() - 1, each = (cells + coastCuts - 1) / coastCuts;
    std::vector<std::vector<float>> runs;
    for (std::size_t first = 0; first < cells; first += each)
        runs.emplace_back(lines.begin() + first, lines.begin() + std::min(first + each, cells) + 1);
    return runs;
}

void AddWaterGrid(Object& sea, const MaterialPtr& material, std::vector<float> xs, std::vector<float> zs,
                  bool coastal) {
    const Vec3 pivot = sea.position();
    const float y = coastal ? plan::seaLevel : plan::seaLevel - openSeaDrop;
    const Bounds bounds{Vec3{xs.front(), y, zs.front()} - pivot, Vec3{xs.back(), y, zs.back()} - pivot};
    const auto model = [=] {
        MeshBuilder mesh;
        const auto world = mesh.At(-pivot);
        AddGrid(mesh, xs, zs, y, coastal);
        return mesh.Build();
    };
    sea.AddChild(coastal ? "Coast" : "Open sea").Add<DeferredMeshRenderer>(bounds, model, material);
}

void AddSea(Object& parent) {
    const Area waters = IslandExtent().Grown(offshore);
    Object& sea = parent.AddChild("Sea", waters.CenterAt(plan::seaLevel)).AddChild("Surface");
    sea.SetLayer(Layer::Water);
    WaterBasic& water = sea.Add<WaterBasic>();
    water.mat = MakeWaterMaterial(0.035f);
    water.moveSpeed = bobPerFrame;
    water.radius = Length(Vec2{waters.Width(), waters.Depth()}) / 2;

    for (const std::vector<float>& zs : Cut(Steps(waters.minZ, waters.maxZ, coastCell))) {
        for (const std::vector<float>& xs : Cut(Steps(waters.minX, waters.maxX, coastCell)))
            AddWaterGrid(sea, water.mat, xs, zs, true);
    }
    const auto outToHorizon = [](float from, float to) {
        std::vector<float> steps = Steps(from, to, openSeaCell);
        steps.insert(steps.begin(), -horizon);
        steps.push_back(horizon);
        return steps;
    };
    AddWaterGrid(sea, water.mat, outToHorizon(waters.minX, waters.maxX), outToHorizon(waters.minZ, waters.maxZ), false);
}

void AddPond(Object& parent, const Prop& pond) {
    MeshBuilder mesh;
    mesh.Floor(-model::pondSize / 2, model::pondSize / 2, model::pondWaterLevel, WaterAt(offshore / 3));
    Object& surface = parent.AddChild("Pond", pond.spot.position);
    surface.SetLayer(Layer::Water);
    WaterBasic& water = surface.Add<WaterBasic>();
    water.mat = MakeWaterMaterial(0.09f);
    water.smallWater = true;
    surface.Add<MeshRenderer>(mesh.Build(), water.mat);
}

}  // namespace

void AddWaters(Object& parent) {
    AddSea(parent);
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) {
            if (prop.kind == PropKind::Pond) AddPond(parent, prop);
        }
    }
}

}  // namespace corvadine::content::town
