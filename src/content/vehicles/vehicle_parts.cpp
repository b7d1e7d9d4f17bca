/*
 * Assembles the parts that vehicles have in common. `NewVehicle` comes first: it makes the root
 * with its rigid body, `VehicleInfo` and sound, and `AddColliders` and one `AddLook` then hang
 * children on that root and fill in the fields of its `VehicleInfo`. The other `AddLook` needs
 * only a parent object, so it can dress something that is no vehicle. What is drawn depends on
 * distance: the trim and glass give way to the distant mesh at `vehicleDetailRange`, if there is
 * such a mesh.
 */
#include "content/vehicles/vehicle_parts.h"

#include "content/kit/models.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/lens_flare.h"
#include "world/vehicles/car_audio.h"
#include "world/vehicles/vehicle_visibility.h"

namespace corvadine::content {
namespace {

constexpr int cityVehicleLightmap = 0;
/// Clear of the road however a car leans.
constexpr float shadowLift = 0.1f;
// Metres. It lies well beyond the detail range, so a vehicle shown by its distant mesh keeps its
// shadow from 65 to 120.
constexpr float shadowRange = 120;
/// How far the offer of a seat reaches beyond the body on each axis, in metres: from anywhere that one would stand
/// to open a door, an arm's length and a step out.
constexpr Vec3 enterReach{1.5f, 0.5f, 0.7f};
/// The follow collider hides inside the body, so that whatever is cast at the vehicle finds the vehicle.
constexpr float followerInset = 0.03f;

// Measuring to the pivot makes meshes of different sizes under one model switch at the same
// distance, so none of them vanishes before its replacement appears.
MeshRenderer& Ranged(MeshRenderer& renderer, float from, float to) {
    renderer.minDistance = from;
    renderer.maxDistance = to;
    renderer.measureToPivot = true;
    return renderer;
}

// A separate root object, not a child of the vehicle. Being kinematic, it is not pushed by physics
// and has to be moved by whoever asked for it. Growing a box by a negative inset shrinks it about
// the same centre.
Object& BuildFollower(std::array<Bounds, 2> boxes) {
    Object& follower = NewObject("FollowCollider");
    follower.SetLayer(Layer::VehicleColliderFC);
    follower.Add<RigidBody>().SetKinematic(true).SetInterpolated(false);
    for (const Bounds& box : boxes) follower.Add<BoxCollider>(box.Grown(-followerInset).Size(), box.Center());
    return follower;
}

}  // namespace

VehicleInfo& NewVehicle(std::string name, int modelId, float kilograms, SoundPtr engine) {
    Object& root = NewObject(std::move(name));
    root.SetTag(Tag::Car);
    root.SetLayer(Layer::Vehicle);
    root.Add<RigidBody>(kilograms);

    auto& vehicle = root.Add<VehicleInfo>();
    vehicle.modelId = modelId;
    vehicle.carAudio = root.Add<CarAudio>();
    // The sound and the vehicle point at each other, so both links are made here, before anyone
    // else sees the vehicle.
    vehicle.carAudio->vehicleInfo = vehicle;
    vehicle.carAudio->highAccelClip = std::move(engine);
    return vehicle;
}

VehicleLook AddLook(Object& parent, const VehicleMeshes& meshes) {
    Object& model = parent.AddChild("Model");
    MeshRenderer& trim = AddModel(model, "Trim", meshes.trim);
    MeshRenderer& glass = AddModel(model, "Glass", meshes.glass, GlassMaterial());
    MeshRenderer* distant = nullptr;
    // With an empty distant mesh, `distant` stays null and the trim and glass keep the range that
    // `AddModel` gave them.
    if (!meshes.distant->indices.empty()) {
        // This has to read `trim.maxDistance` before the next line lowers it. The distant mesh
        // takes over the trim's old limit; with the lines swapped it would run from 65 to 65 and
        // never show.
        distant = &Ranged(AddModel(model, "Distant", meshes.distant), vehicleDetailRange, trim.maxDistance);
        Ranged(trim, 0, vehicleDetailRange);
        Ranged(glass, 0, vehicleDetailRange);
    }
    MeshRenderer& shadow = AddModel(model, "Shadow", meshes.shadow, DecalMaterial(), {Vec3::up * shadowLift});
    // The order must match the members of `VehicleLook`. The paint, second paint, lamps and shadow
    // are all `MeshRenderer&`, so a swap would compile and recolour or light the wrong part.
    return {model,
            AddModel(model, "Paint", meshes.paint),
            AddModel(model, "SecondPaint", meshes.secondPaint),
            AddModel(model, "Lamps", meshes.lamps),
            Ranged(shadow, 0, shadowRange),
            distant};
}

VehicleLook AddLook(VehicleInfo& vehicle, const VehicleMeshes& meshes) {
    const VehicleLook look = AddLook(vehicle.object(), meshes);
    look.paint.object().Add<VehicleVisibility>().vehicleInfo = vehicle;
    vehicle.car_Color_Parts = {look.paint, look.secondPaint};
    vehicle.lightsRenderer = look.lamps;
    vehicle.vehicleLightmapId = cityVehicleLightmap;
    vehicle.driverFigure = AddDetail(look.model, "Driver", meshes.driver).object();
    // The driver is built along with the rest but starts hidden, so showing one later takes no
    // more than switching it on.
    vehicle.driverFigure->SetActive(false);
    return look;
}

// A wheel's pivot is not quite the body's, so details last a little longer than they have to.
MeshRenderer& AddDetail(Object& parent, std::string name, MeshPtr mesh, Pose local) {
    return Ranged(AddModel(parent, std::move(name), std::move(mesh), SolidMaterial(), local), 0,
                  vehicleDetailRange + 2);
}

void AddColliders(VehicleInfo& vehicle, CollisionMeshPtr hull, std::array<Bounds, 2> boxes) {
    Object& root = vehicle.object();
    Object& solid = root.AddChild("Colliders");
    solid.SetTag(Tag::Car);
    solid.SetLayer(Layer::VehicleCollider);
    vehicle.vehCollider = solid.Add<MeshCollider>(std::move(hull));
    // The hull starts disabled while the boxes below are live, which is the parked state; driving
    // needs the hull switched on.
    vehicle.vehCollider->SetEnabled(false);
    // A car that grazes a wall slides along it.
    vehicle.carPhysicMaterial = {.friction = 0.1f, .bounciness = 0.2f, .frictionMix = PhysicsMaterial::Mix::Lower};
    for (const Bounds& box : boxes)
        vehicle.simpleColliders.emplace_back(solid.Add<BoxCollider>(box.Size(), box.Center()));
    // The boxes are captured by value, because the function is kept and called after this one has
    // returned.
    vehicle.colliderFC = [boxes]() -> Object& { return BuildFollower(boxes); };

    const Bounds& body = boxes[0];
    // The reach counts on both sides, hence the doubling: a body 2 m wide gets a trigger of 2 + 2
    // * 1.5 = 5 m.
    vehicle.enterTrigger = root.Add<BoxCollider>(body.Size() + 2 * enterReach, body.Center()).SetTrigger(true);
    vehicle.carObstacle = root.Add<NavObstacle>();
    vehicle.carObstacle->centre = body.Center();
    // The obstacle shares the body's centre, so the extra height goes half up and half down, and
    // its underside lands at the root's height. A body from 0.3 to 1.5 is 1.2 high round 0.9;
    // adding 0.6 makes it span 0 to 1.8.
    vehicle.carObstacle->size = body.Size() + Vec3::up * 2 * body.min.y;
    vehicle.carObstacle->carving = true;
}

LensFlare& AddFlare(Object& parent, std::string name, Vec3 position, Color color, float size) {
    auto& flare = parent.AddChild(std::move(name), position).Add<LensFlare>(GlowMaterial());
    flare.color = color;
    flare.size = size;
    return flare;
}

}  // namespace corvadine::content
