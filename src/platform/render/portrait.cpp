/*
 * Records what an object's mesh renderers draw, and draws it again in a frame of its own. Add
 * plays the renderers into a throwaway queue and keeps the resulting calls as parts. Aim measures
 * those parts to place the camera, and Compose feeds them to the queue of a new frame. So Add
 * comes before Aim, and Aim needs the final field of view and the aspect that Compose will get.
 */
#include "platform/render/portrait.h"

#include <limits>

#include "platform/render/draw_queue.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"

namespace corvadine {
namespace {

constexpr float nearClip = 0.02f;
constexpr float farClip = 600;
/// A portrait shows every mesh in full.
constexpr float fullDetail = std::numeric_limits<float>::infinity();

/// A model that is still being built, or waits in a pool, is not active; only the switches below its root count.
void AddBelow(Portrait& portrait, const Object& object) {
    for (MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        const MaterialPtr& material = renderer->SharedMaterial();
        if (!renderer->IsEnabled() || !material || renderer->WorldBounds().IsEmpty() || renderer->minDistance > 0)
            continue;
        View view;
        DrawQueue queue(view, {}, false, fullDetail);
        queue.Begin(*material, renderer->WorldBounds(), nullptr, {});
        // Subclasses may make their Submit private, while the one in Renderer is public; the call
        // still reaches the override.
        static_cast<Renderer*>(renderer)->Submit(queue);
        queue.Finish();
        const Lightmap* lightmap = Graphics::FindLightmap(renderer->lightmapIndex);
        // A call without a mesh of its own drew triangles that were gathered in the view, so these
        // are made into a mesh that outlives it.
        for (const DrawCall& call : view.calls) {
            portrait.parts.push_back({call.mesh ? call.mesh : ShareMesh(view.gathered), material, call.placement,
                                      lightmap ? std::optional(*lightmap) : std::nullopt, renderer->lightmapScale});
        }
    }
    for (const Ref<Object>& child : object.Children()) {
        if (child->IsActiveSelf()) AddBelow(portrait, *child);
    }
}

}  // namespace

void Portrait::Add(const Object& model) {
    AddBelow(*this, model);
}

void Portrait::Aim(Vec3 direction, float aspect, float margin) {
    const Quat rotation = Quat::LookRotation(direction);
    // The slope is half the view's width or height at distance 1, less the margin on both sides.
    // With 30 degrees and a margin of 0.06 it is 0.268 * 0.88 = 0.236 upwards. The margin must
    // stay below a half, or nothing is left.
    const Vec2 slope = Vec2{aspect, 1} * (std::tan(Radians(fieldOfView) / 2) * (1 - 2 * margin));
    // How far the model pushes out the four sides of the view, were the camera at the origin.
    Bounds pushed = Bounds::Empty();
    for (const Part& part : parts) {
        if (part.material->decal) continue;
        for (const Vertex& vertex : part.mesh->vertices) {
            const Vec3 point = Inverse(rotation) * part.placement.Point(vertex.position);
            // A camera at depth -d sees a point if its x is at most slope * (z + d) from the axis.
            // So the right side is set by the largest x - slope * z and the left by the smallest x
            // + slope * z, hence the swapped signs below.
            const Vec3 allowance{slope.x * point.z, slope.y * point.z, 0};
            pushed.Include(Bounds{point + allowance, point - allowance});
        }
    }
    const Vec3 centre = pushed.Center(), half = pushed.Extents();
    // Centring evens out opposite sides, and the tighter axis decides how far to step back. Points
    // at x = -1 and 1 with z = 0 and a slope of 0.236 need 1 / 0.236, about 4.2.
    eye = rotation * centre.WithZ(-std::max(half.x / slope.x, half.y / slope.y));
    target = eye + direction;
}

Frame Portrait::Compose(float aspect) const {
    // The frame points at this portrait's lighting rather than holding a copy, so the portrait
    // must outlive it.
    Frame frame{.lighting = &lighting, .towardsSun = Normalized(towardsSun)};
    const Pose pose{eye, Quat::LookRotation(target - eye)};
    View& view = frame.views.emplace_back(View{.worldToCamera = Inverse(Mat4::Placing(pose)),
                                               .projection = Mat4::Perspective(fieldOfView, aspect, nearClip, farClip),
                                               .eye = eye,
                                               .clearColor = background});
    DrawQueue queue(view, pose, false, fullDetail);
    if (lighting.skybox) queue.AddSkybox(*lighting.skybox);
    for (const Part& part : parts) {
        const Vec3 centre = part.placement.Point(part.mesh->bounds.Center());
        queue.Begin(*part.material, {centre, centre}, part.lightmap ? &*part.lightmap : nullptr, part.lightmapScale);
        queue.AddMesh(part.mesh, part.placement);
        if (part.lightmap) frame.lightmapTextures.push_back(part.lightmap->texture);
    }
    queue.Finish();
    return frame;
}

}  // namespace corvadine
