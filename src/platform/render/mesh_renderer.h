#pragma once

#include <optional>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace corvadine {

/// Draws a mesh where its object is. Small meshes of one material share a draw call, however they move.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
        : Renderer(std::move(material)), sharedMesh(mesh), mesh(std::move(mesh)) {}

    /// The mesh as it was assigned, without any cuts.
    const MeshPtr& SharedMesh() const { return sharedMesh; }
    /// Drops the own copy, and with it every cut.
    void SetSharedMesh(MeshPtr shared);
    /// What is drawn: the own copy if there is one.
    const MeshPtr& ShownMesh() const { return mesh; }

    /// Gives the renderer its own copy of the mesh, with this index list.
    void SetIndices(std::vector<std::uint32_t> indices);
    /// Takes a run out of the own copy's index list; the entries after it move up.
    virtual void CutIndices(int first, int count);

    const Bounds& WorldBounds() override;

protected:
    void Submit(DrawQueue& queue) override;

private:
    Mat4 Placement() const;

    MeshPtr sharedMesh;
    MeshPtr mesh;
    Bounds bounds;
    /// The transform's version for which `bounds` hold.
    std::optional<std::uint32_t> boundsVersion;
};

}  // namespace corvadine
