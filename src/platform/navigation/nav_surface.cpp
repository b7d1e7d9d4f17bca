/*
 * Installs the bake as the mesh's ground on creation and withdraws it on destruction.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/navigation/detail/live_mesh.h"
#include "platform/navigation/nav_mesh.h"

namespace corvadine {

void NavSurface::OnCreate() {
    NavMesh::Current().mesh->SetGround(bake);
}

void NavSurface::OnDestroy() {
    LiveMesh& mesh = *NavMesh::Current().mesh;
    // Another surface may have replaced the ground since; its bake has to stay.
    if (mesh.Ground() == bake.get()) mesh.SetGround(nullptr);
}

}  // namespace corvadine
