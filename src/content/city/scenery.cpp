/*
 * Turns the plan of the town into renderers, whose meshes are described here as models and built
 * later. Scenery::Add is the way in for all of them but the halos: it moves a model from world
 * space to its object's pivot and puts the renderer in the town's light. One set of methods makes
 * the near version of a block or quarter, and AddSkyline makes the far version of the whole town.
 * The two swap at shared distances, so both must stand on the same pivot and use the same
 * constant, or the town shows gaps or doubles.
 */
#include "content/city/scenery.h"

#include "content/city/building_mesh.h"
#include "content/city/ground_mesh.h"
#include "content/city/props/prop_models.h"
#include "content/city/town_materials.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/sites/site_building.h"
#include "platform/base/lists.h"
#include "platform/render/deferred_mesh_renderer.h"
#include "platform/render/lens_flare.h"
#include "platform/render/occluders.h"
#include "world/sky/flickering_light.h"

namespace corvadine::content::town {
namespace {

using Role = PropType::Role;

// How far each kind of thing is seen, in metres to the nearest point of its cluster.
constexpr float trimmingsRange = 110;
// Ends the full trees and starts the distant ones, which come from the same clusters, so one set
// takes over just where the other stops.
constexpr float fullTreesRange = 60;
constexpr float breakablesRange = 120;
constexpr float treesRange = 340;
// Measured to the site's pivot instead, as ShowBeyond sets that on the same renderer.
constexpr float distantSitesRange = 650;

/// Eaves and cornices reach this far over a quarter's edge at most.
constexpr float overhang = 2;

Bounds BoundsOf(const Area& area, float top) {
    return Volume{area, seaBedLevel, top}.ToBounds();
}

// Allows for what rises over a building's top: a tower of 60 m counts as 87, another building of
// 20 m as 26, and the highest wins. Anything that sticks out of these bounds may vanish while it
// is still in view.
Bounds BuildingBounds(const Quarter& quarter) {
    constexpr float tallestMast = 27, tallestRoof = 6;
    Bounds bounds = BoundsOf(quarter.lot->area.Grown(overhang), plan::groundLevel);
    for (const Building& building : quarter.buildings) {
        const float above = building.kind == Building::Kind::Tower ? tallestMast : tallestRoof;
        bounds.max.y = std::max(bounds.max.y, building.Top().top + above);
    }
    return bounds;
}

// Unlike the bounds for drawing, these boxes are not grown by the overhang: one that reached past
// the walls would hide things that can be seen.
std::vector<Bounds> OccludersOf(const Quarter& quarter) {
    std::vector<Bounds> boxes;
    for (const Building& building : quarter.buildings) {
        for (const Volume& solid : building.Solids()) boxes.push_back(BoundsOf(solid.area, solid.top));
        if (const std::optional<Volume> roof = RoofCoreOf(building)) boxes.push_back(BoundsOf(roof->area, roof->top));
    }
    return boxes;
}

// The cluster is copied, so the model does not depend on the list it came from. Its props and
// buildings are still reached through pointers and must live until the mesh is built.
Scenery::Model ModelOf(const Cluster& cluster, Nearness nearness = Nearness::Near) {
    return [cluster, nearness](MeshBuilder& mesh) {
        for (const Prop* prop : cluster.props) AddProp(mesh, *prop, nearness);
        for (const auto& [building, side] : cluster.fronts) AddTrimmings(mesh, *building, side);
    };
}

// Holds the quarter by reference, and runs long after this call returns, so a temporary quarter
// would not do.
Scenery::Model Shells(const Quarter& quarter, Nearness nearness) {
    return [&quarter, nearness](MeshBuilder& mesh) {
        for (const Building& building : quarter.buildings) AddShell(mesh, building, nearness);
    };
}

Scenery::Model Terrain(int block) {
    return [block](MeshBuilder& mesh) {
        AddRoads(mesh, block);
        AddLand(mesh, block);
    };
}

LensFlare& AddFlare(Object& parent, Vec3 offset, float size, Color color) {
    LensFlare& flare = parent.AddChild("Halo", offset).Add<LensFlare>(GlowMaterial());
    flare.size = size;
    flare.color = color;
    flare.onlyAtNight = true;
    return flare;
}

}  // namespace

// Leaves the far limit as it was, so a caller can set one as well. Distance is taken to the pivot
// and zoom is ignored, as in ShowWithin, so that a near and a far version on one pivot switch
// together.
void ShowBeyond(Renderer& renderer, float distance) {
    renderer.minDistance = distance;
    renderer.measureToPivot = true;
    renderer.followsZoom = false;
}

void ShowWithin(Renderer& renderer, float distance) {
    renderer.maxDistance = distance;
    renderer.measureToPivot = true;
    renderer.followsZoom = false;
}

// A street belongs to the block that holds its middle, and is then taken in whole, even where its
// ends run past the tile. Extents of neighbouring blocks can therefore overlap.
Area ExtentOf(int block) {
    const Area& tile = plan::Blocks()[block].area;
    Area extent = tile;
    for (const Quarter& quarter : Quarters()) {
        if (quarter.block == block) extent = extent.Joined(quarter.area);
    }
    for (const plan::Street& street : plan::Streets()) {
        if (tile.Contains(street.carriageway.CenterAt(0))) extent = extent.Joined(street.carriageway);
    }
    return extent.Joined(tile.Grown(plan::streetHalfWidth));
}

Area IslandExtent() {
    // There must be at least one quarter to start from.
    Area extent = Quarters().front().area;
    for (const Quarter& quarter : Quarters()) extent = extent.Joined(quarter.area);
    return extent.Grown(overhang);
}

MeshRenderer& Scenery::Add(Object& parent, std::string name, const Bounds& bounds, MaterialPtr material,
                           Model model) const {
    // The parent's position is all that is taken off, so the parent must not be turned or scaled.
    // With a pivot at x = 100, a vertex at 130 in the world is stored as 30, and the bounds are
    // shifted alike.
    const Vec3 pivot = parent.position();
    const auto build = [pivot, model = std::move(model)] {
        MeshBuilder mesh;
        // Keeps the shift in force while it lives. Nothing reads it, but without the name it would
        // end before the model runs.
        const auto world = mesh.At(-pivot);
        model(mesh);
        return mesh.Build();
    };
    auto& renderer =
        parent.AddChild(std::move(name))
            .Add<DeferredMeshRenderer>(Bounds{bounds.min - pivot, bounds.max - pivot}, build, std::move(material));
    light.Apply(renderer);
    return renderer;
}

void Scenery::AddGround(Object& tile, int block) const {
    const Bounds bounds = BoundsOf(ExtentOf(block), plan::groundLevel + 0.1f);
    ShowWithin(Add(tile, "Ground", bounds, GroundMaterial(), Terrain(block)), groundHandOver);
    const auto overlay = [block](MeshBuilder& mesh) {
        AddPatches(mesh, block);
        AddRoadMarkings(mesh, block);
    };
    ShowWithin(Add(tile, "Overlay", bounds, GroundOverlayMaterial(), overlay), groundHandOver);
}

void Scenery::AddBuildings(Object& group, const Quarter& quarter) const {
    if (!quarter.buildings.empty()) {
        ShowWithin(Add(group, "Shells", BuildingBounds(quarter), FacadeMaterial(), Shells(quarter, Nearness::Near)),
                   buildingsHandOver);
        group.Add<Occluders>().boxes = OccludersOf(quarter);
    }
    for (const Cluster& cluster : ClustersOf(quarter, Role::Small)) {
        Add(group, "Trimmings", cluster.bounds, SolidMaterial(), ModelOf(cluster)).maxDistance = trimmingsRange;
    }
    for (const Cluster& cluster : ClustersOf(quarter, Role::Large)) {
        MeshRenderer& trees = Add(group, "Trees", cluster.bounds, SolidMaterial(), ModelOf(cluster));
        // The distant trees begin here and ignore zoom as well; if one of the two followed it,
        // both or neither could be drawn.
        trees.maxDistance = fullTreesRange;
        trees.followsZoom = false;
    }
}

MeshRenderer& Scenery::AddBreakables(Object& group, const Cluster& cluster) const {
    MeshRenderer& renderer = Add(group, "Furniture", cluster.bounds, SolidMaterial(), ModelOf(cluster));
    renderer.maxDistance = breakablesRange;
    return renderer;
}

void Scenery::AddHalo(Object& lamp, PropKind kind) const {
    constexpr float metresOfHaloPerMetreOfPool = 0.36f;
    const PropType::Glow& glow = TypeOf(kind).glow;
    // A pool of light 10 m in radius gives a halo of size 3.6; a kind with no pool gets none.
    if (glow.radius > 0)
        light.Apply(AddFlare(lamp, glow.source, glow.radius * metresOfHaloPerMetreOfPool, Color::Hex(0xFFC878)));
}

std::array<MeshRenderer*, 2> Scenery::AddSite(Object& parent, const plan::Site& site) const {
    constexpr float roomForSigns = 20;
    // Makes the model for either piece of the facade, picked by a pointer to member. The facade is
    // fetched when the mesh is built, not now, and is laid out about the door, so it is first
    // moved to its place in the world.
    const auto part = [&site](MeshPtr FacadeModels::* piece) {
        return [&site, piece](MeshBuilder& mesh) {
            const auto atDoor = mesh.At(site.front);
            mesh.Append(*(SiteFacade(site).*piece));
        };
    };
    Object& building = parent.AddChild(std::string(site.name), site.front);
    const Bounds bounds = BoundsOf(site.plot, site.height + roomForSigns);
    return {&Add(building, "Facade", bounds, SolidMaterial(), part(&FacadeModels::body)),
            &Add(building, "Raised", bounds, SolidMaterial(), part(&FacadeModels::raised))};
}

void Scenery::AddSkyline(Object& parent) const {
    for (int block = 0; block < Count(plan::Blocks()); ++block) {
        Object& tile = parent.AddChild(plan::Blocks()[block].name, plan::Blocks()[block].Pivot());
        const Bounds bounds = BoundsOf(ExtentOf(block), plan::groundLevel + 0.1f);
        ShowBeyond(Add(tile, "Ground", bounds, GroundMaterial(), Terrain(block)), groundHandOver);
        const auto patches = [block](MeshBuilder& mesh) { AddPatches(mesh, block); };
        ShowBeyond(Add(tile, "Patches", bounds, GroundOverlayMaterial(), patches), groundHandOver);
    }
    for (const Quarter& quarter : Quarters()) AddDistantQuarter(parent, quarter);
    for (const plan::Site& site : plan::Sites()) {
        for (MeshRenderer* renderer : AddSite(parent, site)) {
            ShowBeyond(*renderer, buildingsHandOver);
            // With the near limit this leaves a ring from 305 to 650 m in which the site's facade
            // is drawn.
            renderer->maxDistance = distantSitesRange;
        }
    }
}

void Scenery::AddDistantQuarter(Object& parent, const Quarter& quarter) const {
    Object& group = parent.AddChild("Quarter", quarter.Pivot());
    if (!quarter.buildings.empty()) {
        ShowBeyond(Add(group, "Shells", BuildingBounds(quarter), FacadeMaterial(), Shells(quarter, Nearness::Far)),
                   buildingsHandOver);
    }
    for (const Cluster& cluster : ClustersOf(quarter, Role::Large)) {
        MeshRenderer& trees = Add(group, "Trees", cluster.bounds, SolidMaterial(), ModelOf(cluster, Nearness::Far));
        trees.minDistance = fullTreesRange;
        trees.maxDistance = treesRange;
        trees.followsZoom = false;
    }
    // Landmarks get no limit of distance, so this one model serves both near and far.
    for (const Prop& prop : quarter.props) {
        if (TypeOf(prop.kind).role == Role::Landmark) AddLandmark(parent, prop);
    }
}

void Scenery::AddLandmark(Object& parent, const Prop& landmark) const {
    constexpr float reach = 46;
    const Vec3 foot = landmark.spot.position;
    Object& object = parent.AddChild("Landmark", foot);
    Add(object, "Model", BoundsOf(Area::Around(foot.x, foot.z, reach, reach), reach), SolidMaterial(),
        [&landmark](MeshBuilder& mesh) { AddProp(mesh, landmark); });
    if (landmark.kind != PropKind::Lighthouse) return;

    LensFlare& beacon = AddFlare(object, model::lighthouseBulb, 22, palette::lamplight);
    light.Apply(beacon);
    FlickeringLight2& flash = beacon.object().Add<FlickeringLight2>();
    flash.baseStart = 0.6f;
    flash.amplitude = 0.4f;
    flash.frequency = 0.25f;
}

}  // namespace corvadine::content::town
