#include "content/sites/doors.h"

#include "content/kit/palette.h"
#include "content/sites/site_sounds.h"
#include "core/layers.h"
#include "core/tags.h"
#include "jobs/framework/door.h"
#include "jobs/framework/job_element.h"
#include "net/model/object_table.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_link.h"
#include "platform/physics/collider.h"
#include "player/player_position.h"
#include "world/ai/nav_areas.h"
#include "world/ai/oml_info.h"

namespace corvadine::content {

namespace {

using namespace palette;
using plan::OpeningKind;

/// How far from a door its handle is offered, and how far from it the AI waits.
constexpr float handleReach = 1.3f, linkReach = 0.9f;
/// The handle is also offered to someone who stands before the frame.
constexpr float handleSideReach = 0.35f;
/// The height of the frosted band across a glass leaf, and how much of what lies behind it the band hides.
constexpr float eyeBand = 1.55f, eyeBandHeight = 0.08f;
constexpr float frostAlpha = 0.7f;
/// It lies on the pane, just far enough in front of it not to flicker.
constexpr float frostOffset = 0.004f;
constexpr float swingDegrees = 100;
constexpr float leafThickness = 0.06f;

// A leaf stands on its origin and reaches along +x.

MeshPtr WoodenLeaf(Vec2 size) {
    MeshBuilder mesh;
    mesh.Block({size.x / 2, 0, 0}, {size.x, size.y, leafThickness}, wood);
    mesh.Box({size.x / 2, 1.62f, 0}, {size.x - 0.36f, 0.95f, leafThickness + 0.02f}, wood.Shaded(1.15f));
    mesh.Box({size.x / 2, 0.56f, 0}, {size.x - 0.36f, 0.7f, leafThickness + 0.02f}, wood.Shaded(1.15f));
    for (const float z : {-0.07f, 0.07f})
        mesh.Box({size.x - 0.17f, 1.03f, z}, {0.16f, 0.03f, 0.03f}, Finish(gold).Glossy());
    mesh.Box({size.x - 0.1f, 1.03f, 0}, {0.04f, 0.04f, 0.15f}, Finish(gold).Glossy());
    return mesh.Build();
}

MeshPtr BarredLeaf(Vec2 size) {
    MeshBuilder mesh;
    const Finish iron = Finish(gunMetal).Glossy(0.4f);
    for (float share = 0.03f; share < 1; share += 0.117f)
        mesh.Block({share * size.x, 0, 0}, {0.035f, size.y, 0.035f}, iron);
    for (const float y : {0.08f, 1.05f, size.y - 0.06f})
        mesh.Box({size.x / 2, y, 0}, {size.x, 0.09f, leafThickness}, iron);
    mesh.Box({size.x - 0.14f, 1.05f, 0}, {0.24f, 0.3f, 0.1f}, steel);
    return mesh.Build();
}

MeshPtr GlazedLeafFrame(Vec2 size) {
    MeshBuilder mesh;
    for (const float x : {0.03f, size.x - 0.03f}) mesh.Block({x, 0, 0}, {0.06f, size.y, leafThickness}, steel);
    for (const float y : {0.1f, size.y - 0.06f}) mesh.Box({size.x / 2, y, 0}, {size.x - 0.1f, 0.16f, 0.05f}, steel);
    mesh.Box({size.x / 2, 1.15f, 0}, {size.x - 0.1f, 0.1f, 0.02f}, white);
    return mesh.Build();
}

MeshPtr Pane(Vec2 size) {
    MeshBuilder mesh;
    mesh.Panel({size.x / 2, size.y / 2, 0}, size, Finish(glass.WithAlpha(0.3f)).Glossy(1));
    // Clear glass is all but invisible from a step away, so a closed door would pass for an open one: a frosted band
    // at eye height shows that it is there. It is glass too, so that one who stands against the door sees through it.
    mesh.Panel({size.x / 2, eyeBand, -frostOffset}, {size.x - 0.1f, eyeBandHeight}, white.WithAlpha(frostAlpha));
    return mesh.Build();
}

Object& AddLeaf(Door& door, Vec3 position, float yaw, Vec2 size, MeshPtr model, int layer) {
    Object& leaf = door.object().AddChild("Leaf", position, Quat::Yaw(yaw));
    leaf.SetLayer(layer);
    leaf.Add<BoxCollider>(Vec3{size.x, size.y, 0.1f}, Vec3{size.x / 2, size.y / 2, 0});
    ShowIndoors(leaf, std::move(model));
    return leaf;
}

/// 1 for the right and -1 for the left: the side with the nearer wall, where the open leaf is least in the way.
float HingeSide(const plan::Site& site, const plan::Spot& threshold) {
    const Vec3 beyond = threshold.Offset(0, 0, 1);
    const auto room = std::ranges::find_if(site.rooms, [&](const plan::Room& at) { return at.area.Contains(beyond); });
    return -Sign(threshold.ToPose().ToLocal(room->area.CenterAt(beyond.y)).x);
}

void AddSwingingLeaf(Door& door, const plan::Opening& opening, float side) {
    const float closedYaw = side > 0 ? 180 : 0;
    const Vec2 size{opening.width - 0.06f, opening.TopHeight()};
    const bool isBarred = opening.kind == OpeningKind::BarredDoor;
    Object& leaf =
        AddLeaf(door, {side * size.x / 2, 0, 0.12f}, closedYaw, size, isBarred ? BarredLeaf(size) : WoodenLeaf(size),
                isBarred ? Layer::InteriorCollider : Layer::Default);
    door.doors.push_back({.doorTransform = leaf,
                          .moveRot = true,
                          .closedRot = {0, closedYaw, 0},
                          .openRot = {0, closedYaw + side * swingDegrees, 0}});
    door.audioSource->clip = isBarred ? BarredDoorSound() : SwingDoorSound();
}

void AddSlidingLeaves(Door& door, const plan::Opening& opening) {
    const Vec2 size{opening.width / 2, opening.TopHeight()};
    for (const float side : {-1.f, 1.f}) {
        Object& leaf = AddLeaf(door, {}, side > 0 ? 0 : 180, size, GlazedLeafFrame(size), Layer::InteriorCollider);
        ShowGlass(leaf.AddChild("Pane"), Pane(size));
        door.doors.push_back({.doorTransform = leaf, .movePos = true, .openPos = {side * (size.x - 0.08f), 0, 0}});
    }
    door.audioSource->clip = SlidingDoorSound();
}

void MakeMoving(Door& door, const plan::Site& site, const plan::Opening& opening) {
    door.audioSource = door.object().Add<AudioSource>().Positional(3, 25);
    door.offMeshLink = AddWayThrough(door.object(), opening);
    door.object().Add<OMLInfo>().door = door;
    if (opening.kind == OpeningKind::SlidingDoor) {
        AddSlidingLeaves(door, opening);
    } else {
        AddSwingingLeaf(door, opening, HingeSide(site, opening.spot));
    }
}

void MakeTeleport(Door& door, plan::Spot arrival) {
    constexpr float clearance = 0.1f;
    door.teleport = door.object().AddChild("Arrival");
    door.teleport->transform().SetPose(arrival.Offset(0, PlayerPosition::centreHeight + clearance, 0),
                                       arrival.Rotation());
}

NavLink& AddLink(Object& object, Vec3 start, Vec3 end) {
    NavLink& link = object.Add<NavLink>();
    link.start = start;
    link.end = end;
    link.area = NavArea::OnFootOnly;
    return link;
}

}  // namespace

NavLink& AddWayThrough(Object& object, const plan::Opening& opening) {
    return AddLink(object, opening.spot.Offset(0, 0, -linkReach), opening.spot.Offset(0, 0, linkReach));
}

void AddDoors(const Premises& premises, Object& interior) {
    const plan::Site& site = premises.site;
    for (int id = 0; id < site.doorCount; ++id) {
        const plan::Opening& opening = site.openings[id];
        Object& object = premises.AddElement(id, fmt::format("Door {}", id), opening.spot.ToPose());
        object.SetTag(Tag::Door);
        object.SetLayer(Layer::IgnoreRaycast);
        object.Add<BoxCollider>(Vec3{opening.width + 2 * handleSideReach, 2, 2 * handleReach}, Vec3::up)
            .SetTrigger(true);

        Door& door = object.Add<Door>();
        door.availableForRobbers = ObjectInfo(object.Get<JobElement>()->objectId).availableForRobbers;
        if (opening.kind == OpeningKind::Entrance) {
            MakeTeleport(door, site.Hall());
            door.interior = interior;
            door.offMeshLink = AddLink(object, site.Doorstep().position, site.Hall().position);
        } else if (opening.kind == OpeningKind::Exit) {
            MakeTeleport(door, site.Doorstep());
        } else {
            MakeMoving(door, site, opening);
        }
    }
}

void ModelStreetDoor(MeshBuilder& mesh, plan::SiteKind site, Finish panes) {
    const bool isGrand = site == plan::SiteKind::CentralBank || site == plan::SiteKind::Casino;
    const Finish metal = Finish(isGrand ? gold : chrome).Glossy();
    mesh.Block({0, 0, -0.03f}, {3, 2.9f, 0.06f}, metal);
    mesh.OnBothSides([&] {
        mesh.Block({0.66f, 0, -0.05f}, {1.28f, 2.7f, 0.1f}, isGrand ? darkWood : navy);
        mesh.Panel({0.66f, 1.7f, -0.105f}, {0.94f, 1.6f}, panes);
        mesh.Panel({0.66f, 0.22f, -0.105f}, {1.1f, 0.26f}, metal);
        mesh.Box({0.1f, 1.2f, -0.15f}, {0.04f, 0.7f, 0.04f}, metal);
    });
}

}  // namespace corvadine::content
