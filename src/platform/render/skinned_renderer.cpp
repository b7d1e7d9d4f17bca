/*
 * Places a mesh's bones for drawing and estimates its bounds. Bind stores how the mesh lies in
 * each bone's frame, and Submit combines that with where the bones are now.
 */
#include "platform/render/skinned_renderer.h"

#include "platform/render/draw_queue.h"

namespace corvadine {
namespace {

/// Limbs that are stretched out reach further than those of the modelled pose.
constexpr float reachAllowance = 1.25f;

Mat4 PlacementOf(const Object& object) {
    return Mat4::Placing(object.transform().WorldPose(), object.transform().Scale());
}

}  // namespace

void SkinnedRenderer::Bind(std::vector<Ref<Object>> skeleton) {
    bones = std::move(skeleton);
    bindings.clear();
    // Bones that have not moved since cancel out in Submit, which leaves the object's own
    // placement.
    for (const Ref<Object>& bone : bones) bindings.push_back(Inverse(PlacementOf(*bone)) * PlacementOf(object()));
}

const Bounds& SkinnedRenderer::WorldBounds() {
    if (!ShownMesh() || bones.empty() || !bones.front()) return bounds = Bounds::Empty();
    const Bounds& modelled = ShownMesh()->bounds;
    const Transform& root = bones.front()->transform();
    const Vec3 centre = root.PointToWorld(bindings.front().Point(modelled.Center()));
    // The half diagonal serves as a radius, so the box holds however the bone turns: a length of 2
    // becomes 2.5.
    const float radius = Length(bindings.front().Direction(modelled.Extents()) * root.Scale()) * reachAllowance;
    return bounds = Bounds{centre, centre}.Grown(radius);
}

void SkinnedRenderer::Submit(DrawQueue& queue) {
    std::vector<Mat4> posed;
    posed.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // WorldBounds checks just the first bone. If any other is gone, the whole skin is left
        // out.
        if (!bones[i]) return;
        posed.push_back(PlacementOf(*bones[i]) * bindings[i]);
    }
    queue.AddSkin(*ShownMesh(), posed, WorldBounds());
}

}  // namespace corvadine
