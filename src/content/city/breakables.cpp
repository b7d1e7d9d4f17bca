/*
 * Builds the street furniture that can be knocked over. The props of a cluster are drawn as one
 * combined mesh, while each also gets an inactive object of its own with a body, colliders, lamps
 * where it has them, and a function that makes its wreck. Each prop records which stretch of the
 * combined index list is its own, so that it can be told apart within the shared mesh.
 * AddBreakables ties a quarter's clusters to one streamer, which holds the distances for the group
 * and for the single props.
 */
#include "content/city/breakables.h"

#include "content/city/props/prop_models.h"
#include "content/city/props/prop_types.h"
#include "content/kit/models.h"
#include "content/kit/palette.h"
#include "content/streets/lanes.h"
#include "content/vehicles/vehicle_sounds.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/effects/sfx_autoplay.h"
#include "world/streaming/light_hit_destroy.h"
#include "world/streaming/props_streamer.h"
#include "world/traffic/traffic_light.h"

namespace corvadine::content::town {
namespace {

/// In metres: a group is shown by the distance to its middle, and a prop has a body by that to itself.
constexpr float groupRange = 140;
// Shorter than `groupRange`, so that a prop is already drawn by the time it gets a body.
constexpr float bodyRange = 130;
/// In kilograms. A prop is light enough for a car to plough on through it.
constexpr float propMass = 120;
// An average: BuildWreck scales it by 0.6 to 1.4, which gives 9.6 to 22.4.
constexpr float pieceMass = 16;
/// Radians a second.
constexpr float tumbleRate = 5;
// The most pieces a prop breaks into; a slice without triangles makes none.
constexpr int pieceCount = 4;
/// Keeps a prop's collider off the ground, so that nothing touches it while it stands.
constexpr float clearance = 0.08f;

/// Shares a mesh's triangles out among slices of its longest side.
std::vector<MeshPtr> Shatter(const Mesh& whole) {
    const int axis = whole.bounds.Size().x > whole.bounds.Size().y ? 0 : 1;
    std::array<MeshBuilder, pieceCount> pieces;
    for (std::size_t first = 0; first < whole.indices.size(); first += 3) {
        const auto corner = [&](int index) { return whole.vertices[whole.indices[first + index]]; };
        // A triangle goes whole to the slice that holds its middle, so nothing is cut and the
        // broken edges come out jagged.
        const float middle = (corner(0).position + corner(1).position + corner(2).position)[axis] / 3;
        const float share = InverseLerp(whole.bounds.min[axis], whole.bounds.max[axis], middle);
        // A share of 0.6 gives 2.4 and so piece 2. A triangle lying flat at the far end has a
        // share of 1, which would give piece 4, one past the last, hence the limit.
        MeshBuilder& piece = pieces[std::min(FloorToInt(share * pieceCount), pieceCount - 1)];
        // The corners are added anew, because the whole mesh's indices mean nothing in a piece's
        // own vertex list.
        const std::uint32_t a = piece.AddVertex(corner(0)), b = piece.AddVertex(corner(1)),
                            c = piece.AddVertex(corner(2));
        piece.AddTriangle(a, b, c);
        // The break leaves it hollow.
        piece.AddTriangle(a, c, b);
    }
    std::vector<MeshPtr> meshes;
    for (MeshBuilder& piece : pieces) {
        if (!piece.IsEmpty()) meshes.push_back(piece.Build());
    }
    return meshes;
}

Object& BuildWreck(const Prop& prop) {
    Object& wreck = NewObject("Wreck");
    wreck.SetLayer(Layer::IgnoreRaycast);
    SFXAutoplay& sound = wreck.Add<SFXAutoplay>();
    sound.audioSource = wreck.Add<AudioSource>().Positional(8, 120);
    sound.clips = {PropBreakingSound()};
    sound.minPitch = 0.85f;
    sound.maxPitch = 1.15f;
    // Seeded by the place, so a prop's weights and spins do not depend on what broke before it.
    RandomSource dice = RandomStreamAt("wrecks", prop.spot.position);
    for (const MeshPtr& mesh : Shatter(MeshOf(prop))) {
        Object& piece = AddModel(wreck, "Piece", mesh).object();
        piece.SetTag(Tag::DestructiblePieces);
        // The box is a fifth smaller than the piece, which leaves neighbours some room at the
        // start, but no side is under 0.15 m: a sliver of 1 by 0.1 by 0.1 gets 0.8 by 0.15 by
        // 0.15. The mesh keeps the prop's own frame, so the box has to be moved to the piece's
        // middle.
        piece.Add<BoxCollider>(Max(mesh->bounds.Size() * 0.8f, Vec3::one * 0.15f), mesh->bounds.Center());
        // All get the same push, so unequal weights are what scatters them.
        RigidBody& body = piece.Add<RigidBody>(pieceMass * dice.Range(0.6f, 1.4f));
        body.drag = 0.3f;
        body.SetAngularVelocity(dice.OnUnitSphere() * tumbleRate);
    }
    return wreck;
}

/// One colour's lamp in both heads of a traffic light, lit.
MeshPtr SignalLamps(int fromTop, Color color) {
    MeshBuilder mesh;
    for (Vec3 head : model::signalHeads) {
        // Counting from the top, 0 lies one pitch above the head's middle, 1 on it and 2 one pitch
        // below. The small step forward keeps the disc from sharing a plane with what is behind
        // it.
        const auto lens =
            mesh.At(head + Vec3{0, static_cast<float>(1 - fromTop) * model::signalLampPitch, 0.02f}, {90, 0, 0});
        mesh.Disc({}, model::signalLampRadius * 1.2f, Finish(color).Glowing(), 8);
    }
    return mesh.Build();
}

void AddSignal(LightHitDestroy& breakable, const Prop& prop) {
    // Made once and shared by all traffic lights.
    static const MeshPtr red = SignalLamps(0, palette::signalRed), yellow = SignalLamps(1, palette::signalAmber),
                         green = SignalLamps(2, palette::signalGreen);
    TrafficLight& light = breakable.object().Add<TrafficLight>();
    light.destroyInfo = breakable;
    // AddBreakable has to set `lights` before it calls this, since the lamps are hung beneath that
    // object.
    light.lights = breakable.lights;
    const auto addLamp = [&](std::string name, const MeshPtr& mesh) -> Object& {
        Object& lamp = AddModel(*light.lights, std::move(name), mesh).object();
        // All three start dark.
        lamp.SetActive(false);
        return lamp;
    };
    light.redLight = addLamp("Red", red);
    light.yellowLight = addLamp("Yellow", yellow);
    light.greenLight = addLamp("Green", green);
    BindTrafficLight(light, prop.variant, -prop.spot.Forward());
}

LightHitDestroy& AddBreakable(Object& group, const Prop& prop, const Scenery& scenery) {
    const bool isSignal = prop.kind == PropKind::TrafficLight;
    Object& object = group.AddChild(isSignal ? "TrafficLight" : "StreetProp", prop.spot.position - group.position(),
                                    prop.spot.Rotation());
    object.SetTag(Tag::StreetProps);
    object.SetActive(false);

    RigidBody& body = object.Add<RigidBody>(propMass);
    // Without gravity, asleep and with its height and rotation frozen, the body stays put though
    // nothing holds it up; a push can only slide it sideways.
    body.useGravity = false;
    body.startsAsleep = true;
    body.SetFrozen(RigidBody::FreezePositionY | RigidBody::FreezeRotation);

    // Every breakable kind needs at least one solid and one camera obstacle, as the first of each
    // is taken unchecked.
    const Bounds& solid = TypeOf(prop.kind).solids.front();
    LightHitDestroy& breakable = object.Add<LightHitDestroy>();
    breakable.rb = body;
    Object& cameraObstacle = object.AddChild("CameraObstacle");
    cameraObstacle.SetLayer(Layer::CameraObstacle);
    // In the prop's own frame, as it would stand at the origin.
    const Bounds around = CameraObstaclesOf({.kind = prop.kind, .variant = prop.variant}).front();
    // Taking the clearance off twice around the same centre trims both ends: a box from 0 to 1 m
    // then reaches from 0.08 to 0.92.
    breakable.cols = {object.Add<BoxCollider>(solid.Size() - Vec3{0, 2 * clearance, 0}, solid.Center()),
                      cameraObstacle.Add<BoxCollider>(around.Size(), around.Center())};
    breakable.pos = prop.spot.position;
    breakable.rot = prop.spot.Rotation();
    // Nothing is shattered until this is called. It holds the prop by reference, so the quarter's
    // props have to outlive the breakable.
    breakable.fxPrefab = [&prop]() -> Object& { return BuildWreck(prop); };
    // Counts indices, three to a triangle: 12 triangles give 36.
    breakable.triangles = Count(MeshOf(prop).indices);
    if (isSignal || TypeOf(prop.kind).glow.radius > 0) {
        breakable.lights = object.AddChild("Lights");
        isSignal ? AddSignal(breakable, prop) : scenery.AddHalo(*breakable.lights, prop.kind);
    }
    return breakable;
}

}  // namespace

PropsStreamer* AddBreakables(Object& parent, const Quarter& quarter, const Scenery& scenery) {
    const std::vector<Cluster> clusters = ClustersOf(quarter, PropType::Role::Breakable);
    // No empty group is made, and the caller has to expect null.
    if (clusters.empty()) return nullptr;

    Object& group = parent.AddChild("Street furniture", quarter.Pivot() - parent.position());
    PropsStreamer& streamer = group.Add<PropsStreamer>();
    streamer.haveChilds = true;
    // Half the quarter's diagonal is added because the distance is taken to its middle: 60 by 80 m
    // gives 140 + 50 = 190, so that a prop in the corner still shows from 140 m.
    streamer.ownDistance = groupRange + Length(Vec2{quarter.area.Width(), quarter.area.Depth()}) / 2;
    streamer.childsDistance = bodyRange;

    for (const Cluster& cluster : clusters) {
        MeshRenderer& mesh = scenery.AddBreakables(group, cluster);
        PropsMeshCombine& combined = mesh.object().Add<PropsMeshCombine>();
        combined.meshFilter = mesh;
        int indexCount = 0;
        for (const Prop* prop : cluster.props) {
            LightHitDestroy& breakable = AddBreakable(group, *prop, scenery);
            breakable.meshCombined = combined;
            // Takes the running total as this prop's start and then moves it on: counts of 36, 60
            // and 36 start at 0, 36 and 96. This holds only while the combined mesh has its props
            // in the order of `cluster.props`.
            breakable.triangleIndex = std::exchange(indexCount, indexCount + breakable.triangles);
            combined.props.emplace_back(breakable);
            streamer.childs.emplace_back(breakable.object());
        }
    }
    return &streamer;
}

}  // namespace corvadine::content::town
