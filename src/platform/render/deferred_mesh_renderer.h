#pragma once

#include <functional>

#include "platform/base/workers.h"
#include "platform/render/mesh_renderer.h"

namespace corvadine {

/// A mesh that is modelled on a worker thread as a drawing camera comes near, so it costs nothing far from the player
/// or in a game that draws nothing. It raises no visibility events.
class DeferredMeshRenderer final : public MeshRenderer {
public:
    /// `model` may run on any thread, and its mesh must stay within `localBounds`.
    DeferredMeshRenderer(Bounds localBounds, std::function<MeshPtr()> model, MaterialPtr material);

    void CutIndices(int first, int count) override;
    const Bounds& WorldBounds() override;
    /// Once it is modelled, its mesh's own, which may lie well inside those that it was to keep within.
    const Bounds& DrawnBounds() override;

private:
    void Anticipate(Vec3 eye) override;
    void Submit(DrawQueue& queue) override;

    void BeginModelling();
    void AwaitMesh();

    Bounds localBounds;
    Bounds bounds;
    std::optional<std::uint32_t> boundsVersion;
    std::function<MeshPtr()> model;
    /// A lens can keep it in the picture from far out of its range.
    int lastDrawn = 0;
    BackgroundJob modelling;
    /// Set while it is being modelled. Shared with the worker, which may outlive this component.
    std::shared_ptr<MeshPtr> result;
};

}  // namespace corvadine
