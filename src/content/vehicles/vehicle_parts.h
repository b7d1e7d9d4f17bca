#pragma once

#include "content/vehicles/coachwork.h"
#include "platform/audio/sound.h"
#include "platform/physics/collision_mesh.h"
#include "world/vehicles/vehicle_info.h"

/// What cars and the helicopter are both put together from.
namespace corvadine {
class LensFlare;
class MeshRenderer;
}  // namespace corvadine

namespace corvadine::content {

/// Metres within which a vehicle is drawn with all its details.
inline constexpr float vehicleDetailRange = 65;

/// A root with a body, a `VehicleInfo` and an engine sound, but no controller yet.
VehicleInfo& NewVehicle(std::string name, int modelId, float kilograms, SoundPtr engine);

struct VehicleLook {
    Object& model;
    MeshRenderer &paint, &secondPaint, &lamps, &shadow;
    /// Null without a distant mesh.
    MeshRenderer* distant;
};

VehicleLook AddLook(Object& parent, const VehicleMeshes& meshes);
/// Also gives the vehicle its painted parts, its lamps and its driver.
VehicleLook AddLook(VehicleInfo& vehicle, const VehicleMeshes& meshes);
MeshRenderer& AddDetail(Object& parent, std::string name, MeshPtr mesh, Pose local = {});

/// The hull that it is driven in, the boxes that it is parked in and shoves people with, the trigger that offers a seat
/// round the first box, and the obstacle that walkers keep clear of.
void AddColliders(VehicleInfo& vehicle, CollisionMeshPtr hull, std::array<Bounds, 2> boxes);

/// Makes a child.
LensFlare& AddFlare(Object& parent, std::string name, Vec3 position, Color color, float size);

}  // namespace corvadine::content
