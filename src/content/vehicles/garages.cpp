/*
 * Builds a garage from one set of wall boxes and, separately, the trigger volume that fills it.
 * Shell turns the building's size into boxes that serve the outer mesh and the colliders alike,
 * with the doorway left open. AddDoor closes that gap with a leaf that has a shut and an open
 * pose. The lining, the bays and the furniture are a model of their own, which is given up much
 * sooner with distance.
 */
#include "content/vehicles/garages.h"

#include "content/city/city_light.h"
#include "content/kit/lettering.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/models.h"
#include "content/plan/island.h"
#include "content/sites/site_sounds.h"
#include "core/layers.h"
#include "core/tags.h"
#include "jobs/framework/door.h"
#include "jobs/framework/job_element.h"
#include "net/model/object_table.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "world/vehicles/garage_save_space.h"

namespace corvadine::content {
namespace {

constexpr float wall = 0.35f;
// The opening and the leaf share this size. A building must be wider than 10.6 and higher than
// 3.2, or the boxes beside and above the door turn inside out.
constexpr Vec3 doorSize{10.6f, 3.2f, 0.12f};
/// How far before and behind the door its button is offered.
constexpr float doorReach = 5;
constexpr float seenWithin = 260;

/// Its origin is the middle of the floor, and the door is at -z.
struct Shell {
    Vec3 half;

    // In order: both sides, the back, the pieces beside the door, the lintel and the roof slab.
    // They abut without overlapping. With a half.x of 7, the pieces beside the door run from 5.3
    // to 7 on either side.
    std::vector<Bounds> Walls() const {
        const float top = 2 * half.y, jamb = doorSize.x / 2, front = wall - half.z;
        return {{{-half.x, 0, front}, {wall - half.x, top, half.z}},
                {{half.x - wall, 0, front}, {half.x, top, half.z}},
                {{wall - half.x, 0, half.z - wall}, {half.x - wall, top, half.z}},
                {{-half.x, 0, -half.z}, {-jamb, top, front}},
                {{jamb, 0, -half.z}, {half.x, top, front}},
                {{-jamb, doorSize.y, -half.z}, {jamb, top, front}},
                {{wall - half.x, top - 0.5f, front}, {half.x - wall, top - 0.2f, half.z - wall}}};
    }
};

MeshPtr OutsideMesh(const Shell& shell, int id) {
    const auto [x, y, z] = shell.half;
    MeshBuilder mesh;
    // Only the roof slab ends below the top, by 0.2, so the height alone tells it from the brick
    // walls.
    for (const Bounds& part : shell.Walls())
        mesh.BoxBetween(part.min, part.max, part.max.y < 2 * y ? palette::slate : palette::brick);
    for (float way : {-1.f, 1.f}) {
        mesh.Box({0, 2 * y, way * (z - wall / 2)}, {2 * x + 0.2f, 0.16f, wall + 0.2f}, palette::cream);
        // A little lower than the strips at the front and back, 0.15 against 0.16, so that the
        // tops do not coincide where they cross at the corners.
        mesh.Box({way * (x - wall / 2), 2 * y, 0}, {wall + 0.2f, 0.15f, 2 * z}, palette::cream);
        mesh.Block({way * (doorSize.x / 2 + 0.12f), 0, -z}, {0.3f, doorSize.y, 0.2f}, palette::yellow);
        mesh.Box({way * 4.4f, 3.75f, -z - 0.12f}, {0.5f, 0.16f, 0.25f}, Finish(palette::lamplight).LitAtNight());
        for (float along : {-2.4f, 0.f, 2.4f}) {
            // The windows are boxes set on the wall, not openings. The pane is deeper than its
            // frame, 0.12 against 0.08, and so shows 0.02 in front of it.
            mesh.Box({way * x, 2.9f, along}, {0.08f, 1, 1.7f}, palette::cream);
            mesh.Box({way * x, 2.9f, along}, {0.12f, 0.8f, 1.5f}, Finish(palette::darkGlass).Glossy(1));
        }
    }
    mesh.BevelBox({0, 3.83f, -z}, {6, 0.9f, 0.2f}, 0.04f, palette::navy);
    AddLettering(mesh, fmt::format("GARAGE {}", id + 1), {0, 3.83f, -z - 0.11f}, {.height = 0.52f},
                 Finish(palette::white).LitAtNight());
    return mesh.Build();
}

MeshPtr InsideMesh(const Shell& shell) {
    // The lining keeps 0.02 clear of the walls and of the slab, whose underside is 0.5 below the
    // top. Flush surfaces would flicker.
    const float x = shell.half.x - wall - 0.02f, z = shell.half.z - wall - 0.02f, ceiling = 2 * shell.half.y - 0.52f;
    MeshBuilder mesh;
    mesh.Floor({-x, -z}, {x, z}, 0.015f, palette::grey);
    mesh.Box({0, ceiling, 0}, {2 * x, 0.02f, 2 * z}, palette::lightGrey);
    for (auto [low, high, color] : {std::tuple{0.f, 1.2f, palette::teal}, {1.2f, ceiling, palette::cream}}) {
        mesh.BoxBetween({-x, low, z}, {x, high, z + 0.01f}, color);
        mesh.OnBothSides([&] { mesh.BoxBetween({x, low, -z}, {x + 0.01f, high, z}, color); });
    }
    // Four lines bound three bays, each 3.5 wide, whose middles the next loop finds at -3.5, 0 and
    // 3.5. The paint lies at 0.025, above the floor at 0.015.
    for (float line : {-5.25f, -1.75f, 1.75f, 5.25f})
        mesh.Floor({line - 0.06f, 1 - z}, {line + 0.06f, z - 0.8f}, 0.025f, palette::yellow);
    for (int bay = -1; bay <= 1; ++bay) {
        const float middle = 3.5f * static_cast<float>(bay);
        mesh.Box({middle, ceiling - 0.05f, 1.5f}, {0.25f, 0.08f, 2.4f}, Finish(palette::headlight).Glowing());
        AddLettering(mesh, std::to_string(bay + 2), {middle, 2.6f, z - 0.01f}, {.height = 0.8f}, palette::navy);
    }

    mesh.BevelBox({-4.6f, 0.5f, z - 0.25f}, {1.2f, 1, 0.5f}, 0.03f, Finish(palette::red).Glossy(0.4f));
    for (float y : {0.3f, 0.55f, 0.8f}) mesh.Box({-4.6f, y, z - 0.5f}, {0.9f, 0.03f, 0.03f}, palette::chrome);
    // The rings are 0.24 apart, twice their thickness radius of 0.12, so they lie on one another
    // and the lowest touches the ground.
    for (float y : {0.12f, 0.36f, 0.6f}) mesh.Torus({5.6f, y, z - 0.45f}, 0.26f, 0.12f, palette::rubber, 10);
    mesh.Cylinder({4.7f, 0, z - 0.35f}, {4.7f, 0.9f, z - 0.35f}, 0.3f, palette::blue, 10);
    return mesh.Build();
}

/// About its middle.
MeshPtr LeafMesh() {
    constexpr float slat = 0.4f;
    MeshBuilder mesh;
    // Eight slats fill 3.2, with middles from -1.4 to 1.4. The limit of 1.6 lies halfway to the
    // next step, so rounding can neither add a slat nor drop one.
    for (float y = (slat - doorSize.y) / 2; y < doorSize.y / 2; y += slat)
        mesh.BevelBox({0, y, 0}, doorSize.WithY(slat), 0.03f, Finish(palette::lightGrey).Glossy(0.2f));
    // Seven panes, the last at 4.2. The limit is a little higher because the repeated additions
    // may not land on 4.2 exactly.
    for (float x = -4.2f; x < 4.3f; x += 1.4f)
        mesh.Box({x, 0.6f, 0}, {0.9f, 0.26f, 0.14f}, Finish(palette::darkGlass).Glossy(1));
    return mesh.Build();
}

/// It swings up and back under the ceiling.
void AddDoor(Object& root, const Shell& shell, int id, const CityLight& light) {
    // The doorway's origin is on the floor, in the middle of the front wall's thickness. The
    // leaf's poses below are relative to it.
    Object& doorway = root.AddChild("GarageDoor", {0, 0, wall / 2 - shell.half.z});
    doorway.SetTag(Tag::Door);
    doorway.SetLayer(Layer::IgnoreRaycast);
    doorway.Add<BoxCollider>(doorSize.WithZ(2 * doorReach), Vec3::up * doorSize.y / 2).SetTrigger(true);

    const Vec3 shut = Vec3::up * doorSize.y / 2;
    MeshRenderer& leaf = AddModel(doorway, "Leaf", LeafMesh(), SolidMaterial(), {shut});
    leaf.maxDistance = seenWithin;
    light.Apply(leaf);
    // The leaf must not stay on the doorway's layer: it is the solid part, and its collider moves
    // with it.
    leaf.object().SetLayer(Layer::Default);
    leaf.object().Add<BoxCollider>(doorSize);

    auto& door = doorway.Add<Door>();
    door.fromVehicle = true;
    door.speed = 0.8f;
    door.audioSource = doorway.Add<AudioSource>().Positional(5, 40);
    door.audioSource->clip = SlidingDoorSound();
    door.audioSource->pitch = 0.7f;
    // Open, the leaf lies flat at 3.3, just above the opening. Its middle moves inwards by half
    // its height, 1.6, so that it reaches from the doorway to 3.2 inside. The roof must leave room
    // for it there.
    door.doors = {{.doorTransform = leaf.object(),
                   .movePos = true,
                   .moveRot = true,
                   .closedPos = shut,
                   .openPos = {0, doorSize.y + 0.1f, doorSize.y / 2},
                   .closedRot = {},
                   .openRot = {90, 0, 0}}};

    auto& element = doorway.Add<JobElement>();
    // The id also picks the door's object id from a list, so it must be a valid index there.
    element.elementId = id;
    element.objectId = SiteObjectIds(noSite)[id];
}

}  // namespace

void BuildGarage(const plan::GaragePlace& place) {
    const Shell shell{Vec3{place.building.Width(), place.height, place.building.Depth()} / 2};
    Object& root = NewObject("Garage", place.building.CenterAt(plan::groundLevel));
    for (const Bounds& part : shell.Walls()) root.Add<BoxCollider>(part.Size(), part.Center());

    const CityLight light(root, place.plot);
    MeshRenderer& outside = AddModel(root, "Outside", OutsideMesh(shell, place.id));
    light.Apply(outside);
    outside.maxDistance = seenWithin;
    // The inside shows only through the doorway, so a third of the distance, about 87, is enough.
    AddModel(root, "Inside", InsideMesh(shell), IndoorMaterial()).maxDistance = seenWithin / 3;
    AddDoor(root, shell, place.id, light);
}

// The volume takes in the whole footprint, walls included, from 0.5 below the floor up to the
// door's height. The caller gets the component to link it further.
GarageSaveSpace& BuildGarageSaveSpace(const plan::GaragePlace& place) {
    // A car's own position is on the floor, or a little below it on its springs.
    const plan::Volume room{place.building, plan::groundLevel - 0.5f, plan::groundLevel + doorSize.y};
    Object& zone = NewObject("GarageSaveSpace", room.Center());
    zone.SetLayer(Layer::IgnoreRaycast);
    auto& garage = zone.Add<GarageSaveSpace>();
    garage.garageId = place.id;
    garage.trigger = zone.Add<BoxCollider>(room.Size()).SetTrigger(true);
    return garage;
}

}  // namespace corvadine::content
