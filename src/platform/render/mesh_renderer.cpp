/*
 * Holds the mesh as assigned beside the one that is drawn; the two part when the indices are
 * replaced. World bounds are cached until the transform's version changes.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_queue.h"

namespace corvadine {

void MeshRenderer::SetSharedMesh(MeshPtr shared) {
    mesh = sharedMesh = std::move(shared);
    // The transform may not have moved, so its version alone would keep the old mesh's bounds.
    boundsVersion.reset();
}

void MeshRenderer::SetIndices(std::vector<std::uint32_t> indices) {
    // Needs a mesh to copy from. The bounds stay those of the uncut mesh, so the cached world
    // bounds still hold.
    mesh = std::make_shared<const Mesh>(Mesh{mesh->vertices, std::move(indices), mesh->weights, mesh->bounds});
}

void MeshRenderer::CutIndices(int first, int count) {
    if (!mesh || first < 0 || count < 0 || first + count > std::ssize(mesh->indices)) {
        return LogError("{}: its mesh has no run of {} indices from {}", object().Path(), count, first);
    }
    std::vector<std::uint32_t> rest = mesh->indices;
    rest.erase(rest.begin() + first, rest.begin() + first + count);
    SetIndices(std::move(rest));
}

const Bounds& MeshRenderer::WorldBounds() {
    if (const std::uint32_t version = transform().Version(); boundsVersion != version) {
        boundsVersion = version;
        const bool shows = mesh && !mesh->bounds.IsEmpty();
        bounds = shows ? mesh->bounds.Placed(transform().WorldPose(), transform().Scale()) : Bounds::Empty();
    }
    return bounds;
}

Mat4 MeshRenderer::Placement() const {
    return Mat4::Placing(transform().WorldPose(), transform().Scale());
}

void MeshRenderer::Submit(DrawQueue& queue) {
    if (mesh) queue.AddMesh(mesh, Placement());
}

}  // namespace corvadine
