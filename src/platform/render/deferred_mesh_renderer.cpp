/*
 * Begins modelling in the background when an eye comes near, and waits for the mesh only when it
 * must be drawn or cut. A set result marks a job whose mesh has not been collected: BeginModelling
 * creates it, and AwaitMesh moves the mesh out and clears it.
 */
#include "platform/render/deferred_mesh_renderer.h"

#include "platform/scene/time.h"

namespace corvadine {
namespace {

/// How many metres before it can be seen the modelling begins. Twice as far out, an uncut mesh is let go.
constexpr float headStart = 35;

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
    // The version is empty at first, so the first call always computes the bounds.
    if (const std::uint32_t version = transform().Version(); boundsVersion != version) {
        boundsVersion = version;
        bounds = localBounds.Placed(transform().WorldPose(), transform().Scale());
    }
    return bounds;
}

const Bounds& DeferredMeshRenderer::DrawnBounds() {
    return ShownMesh() ? MeshRenderer::WorldBounds() : WorldBounds();
}

void DeferredMeshRenderer::Anticipate(Vec3 eye) {
    const float range = Distance(eye, RangePoint(eye));
    // Negative within range. For a range of 0 to 100, a distance of 130 gives 30 and begins the
    // modelling, while 171 gives 71 and lets the mesh go. The gap between the two limits keeps a
    // wavering eye from modelling it over and over.
    const float outOfRange = std::max(minDistance - range, range - maxDistance);
    if (outOfRange < headStart) {
        BeginModelling();
    } else if (outOfRange > 2 * headStart && Time::FrameNumber() > lastDrawn + 1 && ShownMesh() == SharedMesh()) {
        // A job still running holds its own reference, so it can finish writing, and its mesh goes
        // when it does.
        result = nullptr;
        if (SharedMesh()) SetSharedMesh(nullptr);
    }
}

void DeferredMeshRenderer::Submit(DrawQueue& queue) {
    lastDrawn = Time::FrameNumber();
    AwaitMesh();
    MeshRenderer::Submit(queue);
}

void DeferredMeshRenderer::BeginModelling() {
    if (result || SharedMesh()) return;
    result = std::make_shared<MeshPtr>();
    // Captures copies and not this, so the job touches nothing of the component.
    modelling = BackgroundJob([mesh = result, make = model] { *mesh = make(); });
}

void DeferredMeshRenderer::AwaitMesh() {
    BeginModelling();
    if (!result) return;
    modelling.Wait();
    SetSharedMesh(std::move(*std::exchange(result, nullptr)));
}

}  // namespace corvadine
