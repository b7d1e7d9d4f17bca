/*
 * Turns each block of the city plan into a scene that can be streamed in. RegisterBlockScenes
 * registers every block under its name with a function that runs Prepare, which gathers collision
 * meshes, boxes and sites as plain data and creates no scene objects. The builder that it returns
 * hands this data to Build, which makes the objects: terrain, ground colliders, building
 * colliders, sites, and the buildings and street furniture of each quarter. CityObstacles stands
 * apart from the scenes and lists the larger solids of the whole city.
 */
#include "content/city/breakables.h"
#include "content/city/building_mesh.h"
#include "content/city/city.h"
#include "content/city/ground_mesh.h"
#include "content/city/props/prop_types.h"
#include "content/kit/mesh_builder.h"
#include "content/sites/site_building.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "world/streaming/block_streamer.h"
#include "world/streaming/map_streamer.h"
#include "world/streaming/props_streamer.h"

namespace corvadine::content {
namespace {

using namespace town;

/// Casts lose their accuracy on boxes larger than this, in metres.
constexpr float largestBox = 48;
/// The follow camera stops where it meets one of its obstacles, so these keep its near plane out of the leaves.
constexpr float cameraMargin = 0.3f;

/// What is made of a block ahead of its scene, on a worker thread.
struct PreparedBlock {
    int index;
    // Null for a block without roads, as `land` is for one without land.
    CollisionMeshPtr roads;
    CollisionMeshPtr land;
    // Upright boxes, already cut to `largestBox`. Those that stand at an angle go to
    // `turnedSolids`, since Bounds cannot hold a rotation.
    std::vector<Bounds> solids;
    std::vector<TurnedBox> turnedSolids;
    std::vector<Bounds> cameraObstacles;
    // Each makes the objects of one site when Build calls it.
    std::vector<std::function<SiteObjects()>> sites;
};

CollisionMeshPtr CollisionMeshOf(void (*model)(MeshBuilder&, int), int block) {
    MeshBuilder mesh;
    // The models are laid out in city coordinates while the block's root stands at its pivot, so
    // the pivot is taken off: with a pivot at x = 100, a corner at x = 130 is stored as 30.
    const auto world = mesh.At(-plan::Blocks()[block].Pivot());
    model(mesh, block);
    if (mesh.IsEmpty()) return nullptr;
    std::vector<Vec3> corners;
    // Physics needs positions alone. They keep the order of the vertices, so the draft's indices
    // still fit.
    for (const Vertex& vertex : mesh.Draft().vertices) corners.push_back(vertex.position);
    return MakeCollisionMesh(std::move(corners), mesh.Draft().indices);
}

// Breakable props are left out of the block's fixed colliders and camera obstacles, because
// AddBreakables gives them colliders of their own. Counting them here too would leave an invisible
// box behind after a prop is gone.
bool Stands(const Prop& prop) {
    return TypeOf(prop.kind).role != PropType::Role::Breakable;
}

std::vector<Volume> BuildingSolidsOf(const Quarter& quarter) {
    std::vector<Volume> solids;
    for (const Building& building : quarter.buildings) {
        std::ranges::copy(building.Solids(), std::back_inserter(solids));
        // Trimmings come as Bounds and are rewritten as a Volume: a footprint in x and z, then
        // bottom and top.
        for (const Bounds& trimming : SolidTrimmingsOf(building))
            solids.push_back(
                {{trimming.min.x, trimming.min.z, trimming.max.x, trimming.max.z}, trimming.min.y, trimming.max.y});
    }
    return solids;
}

/// Props standing at an angle have upright boxes round them here.
std::vector<Volume> SolidsOf(const Quarter& quarter) {
    // Serves CityObstacles. Prepare takes the props' bodies instead, which keep their angle.
    std::vector<Volume> solids = BuildingSolidsOf(quarter);
    for (const Prop& prop : quarter.props) {
        if (Stands(prop)) std::ranges::copy(town::SolidsOf(prop), std::back_inserter(solids));
    }
    return solids;
}

/// Crowns of leaves, awnings, porches, eaves and cornices. Street furniture brings its own, which it loses when it
/// breaks.
std::vector<Bounds> CameraObstaclesOf(const Quarter& quarter) {
    std::vector<Bounds> boxes;
    for (const Building& building : quarter.buildings) {
        std::ranges::copy(OverheadOf(building), std::back_inserter(boxes));
        std::ranges::copy(RoofEdgesOf(building), std::back_inserter(boxes));
    }
    for (const Prop& prop : quarter.props) {
        if (Stands(prop)) std::ranges::copy(CameraObstaclesOf(prop), std::back_inserter(boxes));
    }
    // Done last, so that boxes from buildings and props alike get the margin.
    for (Bounds& box : boxes) box = box.Grown(cameraMargin);
    return boxes;
}

// Halves a box across the first axis that is too long and starts again with both halves, until
// every side fits. A wall 100 m long becomes two of 50 and then four of 25, while one of exactly
// 48 stays whole. Neighbouring pieces share a face, so no gap opens between them.
void AddInPieces(std::vector<Bounds>& boxes, const Bounds& box) {
    for (int axis = 0; axis < 3; ++axis) {
        if (box.Size()[axis] <= largestBox) continue;
        Bounds low = box, high = box;
        low.max[axis] = high.min[axis] = box.Center()[axis];
        AddInPieces(boxes, low);
        return AddInPieces(boxes, high);
    }
    boxes.push_back(box);
}

PreparedBlock Prepare(int index) {
    // Roads come before land, as in the struct. Both have the same type, so a swap would compile
    // and put the road tag on the land.
    PreparedBlock block{index, CollisionMeshOf(AddRoads, index), CollisionMeshOf(AddLand, index)};
    for (const Quarter& quarter : Quarters()) {
        if (quarter.block != index) continue;
        for (const Volume& solid : BuildingSolidsOf(quarter)) AddInPieces(block.solids, solid.ToBounds());
        for (const Prop& prop : quarter.props) {
            if (!Stands(prop)) continue;
            for (const TurnedBox& box : BodiesOf(prop)) {
                if (box.IsTurned()) {
                    block.turnedSolids.push_back(box);
                } else {
                    AddInPieces(block.solids, Bounds::Around(box.pose.position, box.size));
                }
            }
        }
        for (const Bounds& obstacle : CameraObstaclesOf(quarter)) AddInPieces(block.cameraObstacles, obstacle);
    }
    for (const plan::Site& site : plan::Sites()) {
        // A site belongs to the block that its front lies in, so one that reaches across a border
        // is still built only once.
        if (plan::BlockAt(site.front) == index) block.sites.push_back(PrepareSite(site));
    }
    return block;
}

TerrainStreamer& AddTerrain(Object& root, const PreparedBlock& block, const Scenery& scenery) {
    Object& tile = root.AddChild("Terrain");
    tile.SetLayer(Layer::Terrain);
    scenery.AddGround(tile, block.index);
    return tile.Add<TerrainStreamer>();
}

/// They stay for as long as the block, and do not go with the tile that the map streamer takes away long before: a car
/// that drives off down a long avenue keeps its road for as long as the player can see it.
void AddGroundColliders(Object& root, const PreparedBlock& block) {
    Object& ground = root.AddChild("Ground");
    ground.SetLayer(Layer::Terrain);
    if (block.land) ground.AddChild("Land").Add<MeshCollider>(block.land);
    if (block.roads) ground.AddChild("Roads").Add<MeshCollider>(block.roads).object().SetTag(Tag::Road);
}

void AddCollider(BuildingsStreamer& streamer, const TurnedBox& solid, int layer) {
    // The map streamer has to exist before any block is built, as it is used here without a check.
    const MapStreamer& map = *MapStreamer::Instance();
    Object& object =
        streamer.object().AddChild("Solid", solid.pose.position - streamer.position(), solid.pose.rotation);
    object.SetLayer(layer);
    Collider& collider = object.Add<BoxCollider>(solid.size);
    // Most blocks arrive far from the player, and then cost the physics nothing.
    collider.SetEnabled(Distance(solid.pose.position, map.GetPlayerPosition()) <= map.collidersDistance);
    // Listed whether enabled or not, so that the streamer can reach the ones that start switched
    // off.
    streamer.boxColliders.emplace_back(collider);
}

void AddColliders(BuildingsStreamer& streamer, const std::vector<Bounds>& solids, int layer = Layer::Default) {
    for (const Bounds& solid : solids) AddCollider(streamer, {{solid.Center(), {}}, solid.Size()}, layer);
}

void AddSite(BuildingsStreamer& streamer, const SiteObjects& site, const CityLight& light) {
    for (MeshRenderer* renderer : site.facade.GetAllInChildren<MeshRenderer>(Search::All)) {
        light.Apply(*renderer);
        // Only shortens: a renderer that already vanishes sooner keeps its own distance.
        if (renderer->maxDistance > buildingsHandOver) ShowWithin(*renderer, buildingsHandOver);
    }
    streamer.buildings.emplace_back(site.facade);
}

void Build(const PreparedBlock& block) {
    const plan::Block& tile = plan::Blocks()[block.index];
    Object& root = NewObject(tile.name, tile.Pivot());
    // The light comes first, because the scenery and the sites are lit through it.
    const CityLight light(root, ExtentOf(block.index));
    const Scenery scenery(light);
    root.Add<BlockStreamer>().terrain = AddTerrain(root, block, scenery);
    AddGroundColliders(root, block);

    BuildingsStreamer& buildings = root.AddChild("Buildings").Add<BuildingsStreamer>();
    AddColliders(buildings, block.solids);
    for (const TurnedBox& solid : block.turnedSolids) AddCollider(buildings, solid, Layer::Default);
    AddColliders(buildings, block.cameraObstacles, Layer::CameraObstacle);
    for (const auto& buildSite : block.sites) AddSite(buildings, buildSite(), light);

    PropsStreamer& props = root.AddChild("Props").Add<PropsStreamer>();
    for (const Quarter& quarter : Quarters()) {
        if (quarter.block != block.index) continue;
        // The group stands at the quarter's pivot, given relative to the block's, where the
        // Buildings object lies.
        Object& group = buildings.object().AddChild("Quarter", quarter.Pivot() - tile.Pivot());
        scenery.AddBuildings(group, quarter);
        buildings.buildings.emplace_back(group);
        // Null for a quarter without breakable props, which then adds nothing to the list.
        if (PropsStreamer* furniture = AddBreakables(props.object(), quarter, scenery))
            props.props.emplace_back(furniture);
    }
    props.isMain = !props.props.empty();
}

}  // namespace

void RegisterBlockScenes() {
    for (int index = 0; index < Count(plan::Blocks()); ++index) {
        // The outer function does the preparing and the inner one owns the result, so the two can
        // run at different times. The index is captured by value because the loop variable is gone
        // by then.
        Scenes::RegisterPrepared(plan::Blocks()[index].name,
                                 [index]() -> SceneBuilder { return [block = Prepare(index)] { Build(block); }; });
    }
}

const std::vector<plan::Volume>& CityObstacles() {
    constexpr float thickestPost = 0.7f, lowestObstacle = 0.3f;
    // Gathered from all quarters at the first call and kept, so later calls cost nothing.
    static const std::vector<Volume> obstacles = [] {
        std::vector<Volume> all;
        for (const Quarter& quarter : Quarters()) {
            std::ranges::copy_if(SolidsOf(quarter), std::back_inserter(all), [](const Volume& solid) {
                // Keeps what starts at the ground, rises more than 0.3 m above it and is over 0.7
                // m long on its longer side. A post 0.5 m square, a kerb 0.2 m high and a canopy
                // that begins 2.5 m up all drop out; a bench 1.6 m long and 0.5 m high stays.
                return solid.bottom <= plan::groundLevel && solid.top > plan::groundLevel + lowestObstacle &&
                       std::max(solid.area.Width(), solid.area.Depth()) > thickestPost;
            });
        }
        return all;
    }();
    return obstacles;
}

}  // namespace corvadine::content
