#include "content/city/props/prop_types.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>

#include "content/city/props/prop_models.h"

namespace corvadine::content::town {
namespace {

using enum PropType::Role;

/// A box that stands on a point of the ground.
constexpr Bounds Standing(Vec3 size, float x = 0, float z = 0) {
    return Bounds::Around({x, size.y / 2, z}, size);
}

constexpr Bounds Post(float width, float height, float x = 0, float z = 0) {
    return Standing({width, height, width}, x, z);
}

/// Boxes round a leaning strut, one for each slice between two heights.
std::vector<Bounds> Leaning(Vec3 from, Vec3 to, float radius, std::initializer_list<float> heights) {
    const auto at = [&](float height) { return Lerp(from, to, (height - from.y) / (to.y - from.y)); };
    std::vector<Bounds> boxes;
    for (const float* low = heights.begin(); low + 1 != heights.end(); ++low) {
        Bounds box{at(*low), at(*low)};
        box.Include(at(low[1]));
        const Vec3 across{radius, 0, radius};
        boxes.push_back({box.min - across, box.max + across});
    }
    return boxes;
}

/// The four walls round a rectangle, as the model draws them.
std::vector<Bounds> Walls(Vec2 inside, float thickness, float height) {
    return {Standing({inside.x + 2 * thickness, height, thickness}, 0, (inside.y + thickness) / 2),
            Standing({inside.x + 2 * thickness, height, thickness}, 0, -(inside.y + thickness) / 2),
            Standing({thickness, height, inside.y}, (inside.x + thickness) / 2),
            Standing({thickness, height, inside.y}, -(inside.x + thickness) / 2)};
}

std::vector<Bounds> Legs(float width, float height, float x, float z) {
    return {Post(width, height, x, z), Post(width, height, -x, z), Post(width, height, x, -z),
            Post(width, height, -x, -z)};
}

PropType Describe(PropKind kind) {
    constexpr Vec2 pond = model::pondSize;
    switch (kind) {
    case PropKind::StreetLamp:
        return {Breakable, model::StreetLamp, 3, {Post(0.24f, 7)}, {}, {model::streetLampBulb, 11}};
    case PropKind::Lantern: return {Breakable, model::Lantern, 1, {Post(0.2f, 4)}, {}, {model::lanternBulb, 9}};
    case PropKind::TrafficLight: return {Breakable, model::TrafficLight, 1, {Post(0.28f, 5.8f)}};
    case PropKind::Bench: return {Breakable, model::Bench, 1, {Standing({1.8f, 0.85f, 0.55f})}};
    case PropKind::Bin: return {Breakable, model::Bin, 1, {Post(0.55f, 1)}};
    case PropKind::Hydrant: return {Breakable, model::Hydrant, 1, {Post(0.35f, 0.85f)}};
    case PropKind::Mailbox: return {Breakable, model::Mailbox, 1, {Post(0.55f, 1.3f)}};
    case PropKind::Tree: return {Large, model::Tree, 6, {Post(0.36f, 3.5f)}, {{0, 5, 0}, 2.4f}, {}, model::FarTree};
    case PropKind::Poplar: return {Large, model::Poplar, 2, {Post(0.3f, 3)}, {{0, 5, 0}, 1.6f}, {}, model::FarPoplar};
    case PropKind::Pine: return {Large, model::Pine, 2, {Post(0.4f, 3)}, {{0, 4, 0}, 2.1f}, {}, model::FarPine};
    case PropKind::Palm: return {Large, model::Palm, 3, {Post(0.36f, 7)}, {{0, 7.4f, 0.9f}, 2}, {}, model::FarPalm};
    case PropKind::Bush: return {Small, model::Bush, 3, {Standing({1.7f, 1, 1.6f}, 0.15f)}, {{0, 0.5f, 0}, 0.8f}};
    case PropKind::Hedge: return {Small, model::Hedge, 2, {Standing({4, 0.9f, 0.8f})}};
    case PropKind::FlowerBed: return {Small, model::FlowerBed, 4, {Standing({2.6f, 0.6f, 1})}};
    case PropKind::PicketFence: return {Small, model::PicketFence, 1, {Standing({4, 0.9f, 0.15f})}};
    case PropKind::Dumpster: return {Small, model::Dumpster, 3, {Standing({2, 1.35f, 1.15f})}};
    case PropKind::Crates: return {Small, model::Crates, 2, {Standing({2.4f, 1.15f, 1.2f})}};
    case PropKind::Barrels: return {Small, model::Barrels, 3, {Standing({1.3f, 0.95f, 1.2f})}};
    case PropKind::Bollard: return {Small, model::Bollard, 1, {Post(0.4f, 0.6f)}};
    case PropKind::Boulder: return {Large, model::Boulder, 4, {Standing({2.3f, 0.85f, 1.8f})}, {}, {}, model::Boulder};
    case PropKind::Parasol:
        return {Breakable, model::Parasol, 4, {Post(0.12f, model::parasolHeight)}, {{0, 2.2f, 0}, 1.4f}};
    case PropKind::BeachHut: return {Small, model::BeachHut, 5, {Standing({2.6f, 2.6f, 3})}};
    case PropKind::LifeguardTower: {
        // The braced legs and the floor on them, and the ladder, a step at a time.
        const float legs = model::lifeguardLegs + 0.08f;
        const std::vector<Bounds> solids{Standing({2 * legs, model::lifeguardFloor, 2 * legs}),
                                         Bounds{{-0.42f, 0, -2.5f}, {0.42f, 1.2f, -legs}},
                                         Bounds{{-0.42f, 1.2f, -2}, {0.42f, 2.4f, -legs}}};
        return {Small, model::LifeguardTower, 1, solids, {{0, 3.5f, 0}, 1.8f}, {}, nullptr, true};
    }
    case PropKind::Fountain: return {Small, model::Fountain, 1, {Post(6.6f, 0.6f), Post(1, 3)}, {}, {{0, 1, 0}, 11}};
    case PropKind::Pond: {
        std::vector<Bounds> solids = Walls(pond, model::pondRim, model::pondWallHeight);
        std::ranges::copy(Walls(model::pondRingSize, model::pondRing, model::pondWallHeight),
                          std::back_inserter(solids));
        solids.push_back(Post(1.6f, 4.5f));
        return {Landmark, model::Pond, 1, solids};
    }
    case PropKind::Bandstand: {
        std::vector<Bounds> solids{Post(8.4f, 0.25f)};
        for (int side = 0; side < model::bandstandSides; ++side) {
            const Vec3 column = Quat::Yaw((static_cast<float>(side) + 0.5f) * 360 / model::bandstandSides) *
                                Vec3{0, 0, model::bandstandColumnRing};
            solids.push_back(Post(0.3f, model::bandstandColumnTop, column.x, column.z));
        }
        return {Landmark, model::Bandstand, 1, solids, {{0, 4.6f, 0}, 5.2f}, {{0, 3, 0}, 13}};
    }
    case PropKind::Tank: return {Large, model::Tank, 2, {Post(8.8f, 9)}, {}, {}, model::Tank};
    case PropKind::Crane: return {Landmark, model::Crane, 2, Legs(1, 22, 6, 3.6f), {}, {{0, 8, 0}, 18}};
    case PropKind::Freighter: return {Landmark, model::Freighter, 2, {Standing({16, 7, 76}, 0, -4)}};
    case PropKind::Sailboat: return {Landmark, model::Sailboat, 4};
    case PropKind::Lighthouse: return {Landmark, model::Lighthouse, 1, {Post(5.6f, 26)}, {}, {{0, 3, 0}, 16}};
    case PropKind::BigWheel: break;
    }
    // Its A-frames are solid up to where a van's roof reaches, and the camera keeps out of them above; it keeps out of
    // the rim and the hub, which turn high over the open ground between the frames.
    std::vector<Bounds> frame{Standing({9, 0.25f, 8})}, overhead;
    constexpr float strutRadius = model::bigWheelStrutRadius, rimOut = model::bigWheelRimOut + 0.25f;
    for (const float x : {-model::bigWheelFeet.x, model::bigWheelFeet.x}) {
        for (const float z : {-1.f, 1.f}) {
            const Vec3 foot{x, 0, z * model::bigWheelFeet.y},
                top = model::bigWheelHub.WithZ(z * model::bigWheelFrameTop);
            std::ranges::copy(Leaning(foot, top, strutRadius, {0, 1.5f, 4.5f}), std::back_inserter(frame));
            std::ranges::copy(Leaning(foot, top, strutRadius, {4.5f, 10, 15, top.y}), std::back_inserter(overhead));
        }
    }
    const Vec3 hub = model::bigWheelHub;
    constexpr float rim = model::bigWheelRadius + 0.25f, hubRadius = 1.3f, hubOut = 2.4f;
    overhead.push_back({{-rim, hub.y - rim, -rimOut}, {rim, hub.y + rim, rimOut}});
    overhead.push_back({hub - Vec3{hubRadius, hubRadius, hubOut}, hub + Vec3{hubRadius, hubRadius, hubOut}});
    // The cabins that hang low enough to be driven or walked into.
    constexpr float highestVehicle = 4;
    for (int cabin = 0; cabin < model::bigWheelCabins; ++cabin) {
        const Vec3 pin = model::BigWheelPin(cabin);
        if (pin.y - model::bigWheelCabinDrop > highestVehicle) continue;
        frame.push_back(Bounds::Around(pin - Vec3{0, model::bigWheelCabinSize.y / 2, 0}, model::bigWheelCabinSize));
    }
    return {Landmark, model::BigWheel, 1, frame, {}, {{0, 3, 0}, 26}, nullptr, false, overhead};
}

/// The bounds of the parts of its triangles that lie above a height, or nothing. Props of a kind share their meshes, so
/// each is measured once.
std::optional<Bounds> DrawnAbove(const Mesh& mesh, float height) {
    static std::mutex guard;
    static std::map<std::pair<const Mesh*, float>, std::optional<Bounds>> measured;
    const std::lock_guard lock(guard);
    const auto [entry, isNew] = measured.try_emplace({&mesh, height});
    std::optional<Bounds>& drawn = entry->second;
    if (!isNew) return drawn;
    const auto include = [&](Vec3 point) {
        if (!drawn) drawn = Bounds{point, point};
        drawn->Include(point);
    };
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        for (int side = 0; side < 3; ++side) {
            const Vec3 from = mesh.vertices[mesh.indices[first + side]].position,
                       to = mesh.vertices[mesh.indices[first + (side + 1) % 3]].position;
            if (from.y >= height) include(from);
            if ((from.y - height) * (to.y - height) < 0) include(Lerp(from, to, (height - from.y) / (to.y - from.y)));
        }
    }
    return drawn;
}

/// The bounds of the parts of its triangles that lie between two heights, once it is scaled and turned about the
/// vertical as it stands, or nothing.
std::optional<Bounds> DrawnBetween(const Mesh& mesh, float low, float high, Quat turn, Vec3 scale) {
    std::optional<Bounds> drawn;
    const auto include = [&](Vec3 point) {
        if (!drawn) drawn = Bounds{point, point};
        drawn->Include(point);
    };
    const auto placed = [&](std::uint32_t index) { return turn * (mesh.vertices[index].position * scale); };
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        for (int side = 0; side < 3; ++side) {
            const Vec3 from = placed(mesh.indices[first + side]), to = placed(mesh.indices[first + (side + 1) % 3]);
            if (from.y >= low && from.y <= high) include(from);
            for (const float height : {low, high}) {
                if ((from.y - height) * (to.y - height) < 0)
                    include(Lerp(from, to, (height - from.y) / (to.y - from.y)));
            }
        }
    }
    return drawn;
}

/// A crown of leaves is round, and a box round all of it would hang its widest reach down to its lowest leaf, over the
/// roof of a van that passes beneath its edge. Its underside goes in layers, each as wide as what is drawn at its
/// height, up to where the crown is as wide as it gets; one box holds the rest. So the camera keeps out of the leaves,
/// and keeps the room below their curve.
std::vector<Bounds> CrownLayers(const Prop& prop, float foot) {
    constexpr float layerHeight = 0.6f, sameWidth = 0.3f;
    const Mesh& mesh = MeshOf(prop);
    const Quat turn = prop.spot.Rotation();
    const auto drawn = [&](float low, float high) { return DrawnBetween(mesh, low, high, turn, prop.scale); };
    const std::optional<Bounds> whole = drawn(foot * prop.scale.y, std::numeric_limits<float>::max());
    if (!whole || whole->Size().y <= 0) return {};
    const auto asWide = [&](const Bounds& layer, const Bounds& than) {
        const Vec3 grows = Abs(layer.min - than.min), spreads = Abs(layer.max - than.max);
        return std::max({grows.x, grows.z, spreads.x, spreads.z}) < sameWidth;
    };
    std::vector<Bounds> boxes;
    for (float low = whole->min.y; low < whole->max.y; low += layerHeight) {
        const std::optional<Bounds> layer = drawn(low, low + layerHeight);
        if (!layer) continue;
        if (asWide(*layer, *whole)) {
            boxes.push_back(*drawn(low, whole->max.y));
            break;
        }
        if (!boxes.empty() && asWide(*layer, boxes.back())) {
            boxes.back().Include(*layer);
        } else {
            boxes.push_back(*layer);
        }
    }
    for (Bounds& box : boxes) box = {box.min + prop.spot.position, box.max + prop.spot.position};
    return boxes;
}

/// The height of its lowest leaf or bough, clear of its trunk.
float LeavesFoot(const Prop& prop) {
    // A palm's trunk leans, and a tree's boughs fork off its trunk, this far out.
    constexpr float boughsOut = 0.3f;
    const PropType& type = TypeOf(prop.kind);
    const float trunk = type.solids.empty() ? 0 : type.solids.front().Size().x / 2;
    float foot = type.crown.centre.y - type.crown.radius;
    for (const Vertex& vertex : MeshOf(prop).vertices) {
        if (Length(vertex.position.XZ()) > trunk + boughsOut) foot = std::min(foot, vertex.position.y);
    }
    return foot;
}

}  // namespace

const PropType& TypeOf(PropKind kind) {
    static const std::vector<PropType> types = [] {
        std::vector<PropType> all;
        for (int index = 0; index < propKindCount; ++index) all.push_back(Describe(static_cast<PropKind>(index)));
        return all;
    }();
    return types[static_cast<int>(kind)];
}

const Mesh& MeshOf(const Prop& prop, Nearness nearness) {
    static std::mutex guard;
    static std::map<std::pair<PropType::Model, int>, MeshPtr> meshes;

    const PropType& type = TypeOf(prop.kind);
    const PropType::Model model = nearness == Nearness::Far && type.farModel ? type.farModel : type.model;
    const int variant = prop.variant % type.variants;
    const std::lock_guard lock(guard);
    MeshPtr& mesh = meshes[{model, variant}];
    if (!mesh) {
        MeshBuilder builder;
        model(builder, variant);
        mesh = builder.Build();
    }
    return *mesh;
}

void AddProp(MeshBuilder& mesh, const Prop& prop, Nearness nearness) {
    const auto there = mesh.Within(prop.spot.ToPose(), prop.scale);
    mesh.Append(MeshOf(prop, nearness));
}

std::vector<Bounds> CameraObstaclesOf(const Prop& prop) {
    // Thick enough for the lamps and signals that hang off it, and for a camera behind it to lose sight of a car.
    constexpr float thickPost = 1;
    // Below this a prop has solids, or nothing that a camera could be caught in.
    constexpr float headHeight = 1.8f;
    const PropType& type = TypeOf(prop.kind);
    const Pose pose{prop.spot.position, prop.spot.Rotation()};
    if (!type.overhead.empty()) {
        std::vector<Bounds> boxes;
        for (const Bounds& box : type.overhead) boxes.push_back(box.Placed(pose, prop.scale));
        return boxes;
    }
    std::optional<Bounds> around;
    if (type.role == PropType::Role::Breakable) {
        const Bounds& post = type.solids.front();
        around = Post(std::max(post.Size().x, thickPost), post.Size().y).Placed(pose, prop.scale);
        // Unless it holds up a shade, as a parasol does, which is as much in the way.
        if (type.crown.radius == 0) return {*around};
    }
    if (!around && type.crown.radius > 0) return CrownLayers(prop, LeavesFoot(prop));
    // Only what is drawn up there: a pond's rim is low and wide, and its cascade tall and narrow.
    const float foot = type.crown.radius > 0 ? LeavesFoot(prop) : headHeight;
    const std::optional<Bounds> drawn = DrawnAbove(MeshOf(prop), foot);
    if (!drawn || drawn->Size().y <= 0) return around ? std::vector{*around} : std::vector<Bounds>{};
    const Bounds above = drawn->Placed(pose, prop.scale);
    if (!around) return {above};
    around->Include(above);
    return {*around};
}

std::vector<TurnedBox> BodiesOf(const Prop& prop) {
    // Casts lose accuracy on large boxes, which the colliders split, and only those that are not turned.
    constexpr float squareTolerance = 0.01f;
    const float turn = std::fmod(std::abs(prop.spot.yaw), 90.f);
    std::vector<TurnedBox> boxes;
    if (!TypeOf(prop.kind).framed || turn < squareTolerance || turn > 90 - squareTolerance) {
        for (const Volume& solid : SolidsOf(prop)) {
            const Bounds box = solid.ToBounds();
            boxes.push_back({{box.Center(), {}}, box.Size()});
        }
        return boxes;
    }
    const Pose pose{prop.spot.position, prop.spot.Rotation()};
    for (const Bounds& solid : TypeOf(prop.kind).solids)
        boxes.push_back({{pose.ToWorld(solid.Center() * prop.scale), pose.rotation}, solid.Size() * prop.scale});
    return boxes;
}

std::vector<Volume> SolidsOf(const Prop& prop) {
    std::vector<Volume> solids;
    for (const Bounds& solid : TypeOf(prop.kind).solids) {
        // A post is as thick whichever way it is turned.
        const bool round = solid.Center().XZ() == Vec2{} && solid.Size().x == solid.Size().z;
        const Bounds box = solid.Placed({prop.spot.position, round ? Quat{} : prop.spot.Rotation()}, prop.scale);
        solids.push_back({{box.min.x, box.min.z, box.max.x, box.max.z}, box.min.y, box.max.y});
    }
    return solids;
}

}  // namespace corvadine::content::town
