#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"

namespace corvadine {

/// Draws a mesh that bones bend. All skins of one material share a draw call.
class SkinnedRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// Names the bones that the mesh's weights count. They must stand as the mesh was modelled, relative to this
    /// component's object. The bounds follow the first bone, so a ragdoll may fly anywhere.
    void Bind(std::vector<Ref<Object>> skeleton);

    const Bounds& WorldBounds() override;

private:
    void Submit(DrawQueue& queue) override;

    std::vector<Ref<Object>> bones;
    /// From the mesh into each bone's frame.
    std::vector<Mat4> bindings;
    Bounds bounds;
};

}  // namespace corvadine
