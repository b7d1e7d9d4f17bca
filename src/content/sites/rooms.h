#pragma once

#include "content/kit/mesh_builder.h"
#include "content/plan/sites.h"
#include "content/sites/room_styles.h"
#include "platform/math/random.h"

namespace corvadine::content {

/// Floors lie this far above their level, clear of the paving under a shop.
constexpr float floorLift = 0.02f;

// These model in world space.

/// The floors, walls, ceilings and door frames of all rooms, for `RoomMaterial()`.
void ModelRooms(MeshBuilder& mesh, const plan::Site& site);
/// The lamps of all rooms, and what hangs on their walls.
void ModelDecor(MeshBuilder& mesh, const plan::Site& site);
/// Signs and rugs, which are placed by hand.
void ModelSigns(MeshBuilder& mesh, const plan::Site& site);
/// Whether a sign hangs over this point at the foot of a wall.
bool IsUnderSign(const plan::Site& site, Vec3 point);
/// The pane of a window, for `GlassMaterial()`.
void ModelWindow(MeshBuilder& mesh, const plan::Opening& window);

/// A stretch of a room's wall as it is seen from inside.
struct WallFace {
    /// At the foot of its middle, on the floor's level, looking into the wall.
    plan::Spot spot;
    float width;
    /// Above the floor.
    float bottom, top;
};

std::vector<WallFace> FacesOf(const plan::Site& site, const plan::Room& room);

/// How many lamps light a room, from west to east and from south to north. Each hangs over the middle of its share.
std::pair<int, int> LampGrid(const plan::Room& room, const RoomFinish& finish);

}  // namespace corvadine::content
