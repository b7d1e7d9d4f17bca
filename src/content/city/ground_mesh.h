#pragma once

namespace corvadine::content {
class MeshBuilder;
}

/// The ground of one block of the plan, in world space.
namespace corvadine::content::town {

/// For `GroundMaterial()`. Between them, these two are all that there is to stand on.
void AddRoads(MeshBuilder& mesh, int block);
void AddLand(MeshBuilder& mesh, int block);

/// For `GroundOverlayMaterial()`.
void AddPatches(MeshBuilder& mesh, int block);
void AddRoadMarkings(MeshBuilder& mesh, int block);

}  // namespace corvadine::content::town
