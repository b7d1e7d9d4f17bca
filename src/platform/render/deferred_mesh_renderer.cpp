#include "platform/render/deferred_mesh_renderer.h"

namespace corvadine {
namespace {

/// How many metres before it can be seen the modelling begins.
constexpr float headStart = 60;

}  // namespace

DeferredMeshRenderer::DeferredMeshRenderer(Bounds localBounds, std::function<MeshPtr()> model, MaterialPtr material)
    : MeshRenderer(nullptr, std::move(material)), localBounds(localBounds), model(std::move(model)) {
    tracksVisibility = false;
}

void DeferredMeshRenderer::CutIndices(int first, int count) {
    AwaitMesh();
    MeshRenderer::CutIndices(first, count);
}

const Bounds& DeferredMeshRenderer::WorldBounds() {
    if (const std::uint32_t version = transform().Version(); boundsVersion != version) {
        boundsVersion = version;
        bounds = localBounds.Placed(transform().WorldPose(), transform().Scale());
    }
    return bounds;
}

void DeferredMeshRenderer::Anticipate(Vec3 eye) {
    if (!model) return;
    const float range = Distance(eye, RangePoint(eye));
    if (range > minDistance - headStart && range < maxDistance + headStart) BeginModelling();
}

void DeferredMeshRenderer::Submit(DrawQueue& queue) {
    AwaitMesh();
    MeshRenderer::Submit(queue);
}

void DeferredMeshRenderer::BeginModelling() {
    result = std::make_shared<MeshPtr>();
    modelling = BackgroundJob([mesh = result, make = std::exchange(model, nullptr)] { *mesh = make(); });
}

void DeferredMeshRenderer::AwaitMesh() {
    if (model) BeginModelling();
    if (!result) return;
    modelling.Wait();
    SetSharedMesh(std::move(*std::exchange(result, nullptr)));
}

}  // namespace corvadine
