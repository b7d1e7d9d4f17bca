/*
 * Decides what the cameras see and writes it into a Frame, one View for each viewpoint that counts
 * and a last one for the overlay. Viewpoints sorts the cameras and joins backdrops to them;
 * UpdateVisibility and ComposeFrame each build that list afresh. UpdateVisibility tells renderers
 * when they come into or go out of sight, while ComposeView queues the draw calls of those that
 * pass its stricter tests. The frame points at the lighting and lightmaps instead of copying them,
 * so these must stay in place while it is used.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/frustum.h"
#include "platform/render/image_effect.h"
#include "platform/render/occluders.h"
#include "platform/render/overlay.h"
#include "platform/render/renderer.h"
#include "platform/render/skyline.h"
#include "platform/render/specular_light.h"
#include "platform/render/sun_light.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"

namespace corvadine {
namespace {

// Used while there is no live sun.
constexpr Vec3 towardsAfternoonSun{0.42f, 0.76f, -0.5f};
/// Distances count this much more on a slow machine.
constexpr float economyFactor = 1.25f;

/// A narrow lens brings things nearer.
float DistanceFactor(const Camera& camera, bool economy) {
    constexpr float normalLens = 50;
    // A wide lens never pushes things away: a field of view of 25 gives 0.5, while 50 and 70 both
    // give 1. On a slow machine 25 gives 0.625.
    return std::min(camera.fieldOfView / normalLens, 1.f) * (economy ? economyFactor : 1);
}

}  // namespace

/// A camera, joined with the backdrop that comes before it.
struct Graphics::Viewpoint {
    const Camera* camera;
    // Null when no backdrop is joined.
    const Camera* backdrop;
    LayerMask mask;
    Vec3 eye;
    Frustum frustum;
    /// Distances count this many times when the detail of a thing is chosen.
    float distanceFactor;

    // The camera whose clear settings count: the backdrop, when there is one, since it comes
    // first.
    const Camera& Clearer() const { return backdrop ? *backdrop : *camera; }

    bool Sees(Renderer& renderer) const {
        if (!MaskHas(mask, renderer.object().Layer())) return false;
        // Things at infinity have no meaningful distance or bounds, so the layer alone decides.
        if (renderer.material && renderer.material->atInfinity) return true;
        const Bounds& bounds = renderer.WorldBounds();
        if (bounds.IsEmpty() || !frustum.Touches(bounds)) return false;
        const float zoom = renderer.followsZoom ? distanceFactor : 1;
        // Squares are compared to spare a root, so the zoom is squared too: 100 away at a factor
        // of 0.5 counts as 2500, the square of 50.
        const float range = SqrDistance(eye, renderer.RangePoint(eye)) * Square(zoom);
        // The near limit is included and the far one is not, so of two levels of detail that meet
        // at 40, exactly one shows at 40.
        return range >= Square(renderer.minDistance) && range < Square(renderer.maxDistance);
    }
};

// Gives null for an index without a lightmap. The pointer leads into the stored lightmaps and
// holds only as long as its entry does.
const Lightmap* Graphics::FindLightmap(int index) {
    const auto& lightmaps = Current().lightmaps;
    const auto found = lightmaps.find(index);
    return found == lightmaps.end() ? nullptr : &found->second;
}

std::vector<Graphics::Viewpoint> Graphics::Viewpoints() const {
    std::vector<Camera*> ordered;
    for (Camera* camera : cameras)
        ordered.insert(std::ranges::upper_bound(ordered, camera->depth, {}, &Camera::depth), camera);
    std::vector<Viewpoint> viewpoints;
    const Camera* backdrop = nullptr;
    for (const Camera* camera : ordered) {
        // A backdrop waits for the next camera, and a second one in a row replaces it. As the last
        // camera it has nothing to join and becomes a viewpoint of its own.
        if (camera->backdrop && camera != ordered.back()) {
            backdrop = camera;
            continue;
        }
        // A camera that clears the picture itself would wipe the backdrop out, so the backdrop is
        // dropped.
        if (camera->clear != Camera::Clear::DepthOnly) backdrop = nullptr;
        // The backdrop lends its layers and clear settings, but its things are seen from the eye
        // and through the lens of this camera.
        viewpoints.push_back({camera, backdrop, camera->cullingMask | (backdrop ? backdrop->cullingMask : 0),
                              camera->position(), Frustum(camera->Projection() * camera->WorldToCamera()),
                              DistanceFactor(*camera, economy)});
        backdrop = nullptr;
    }
    return viewpoints;
}

void Graphics::UpdateVisibility() {
    const std::vector<Viewpoint> viewpoints = Viewpoints();
    // The handlers may switch renderers on and off, so they run once the list has been walked.
    std::vector<Ref<Renderer>> changed;
    for (Renderer* renderer : renderers) {
        if (!renderer->tracksVisibility) continue;
        const bool seen = std::ranges::any_of(viewpoints, [&](const Viewpoint& view) { return view.Sees(*renderer); });
        if (seen != renderer->visible) changed.emplace_back(renderer);
    }
    for (const Ref<Renderer>& renderer : changed) {
        // An earlier handler may have destroyed this renderer or switched it off, so it is checked
        // again. Only renderers whose state differed were listed, so flipping it gives the state
        // that was found.
        if (renderer && renderer->IsLive()) renderer->SetVisible(!renderer->visible);
    }
}

Frame Graphics::ComposeFrame() {
    Frame frame{.number = Time::FrameNumber(),
                .lighting = &lighting,
                .towardsSun = towardsAfternoonSun,
                .smoothEdges = !economy};
    if (sun && sun->IsLive()) frame.towardsSun = -sun->transform().Forward();
    frame.sunGlints = !specularLight || specularLight->IsLive();
    if (const Renderer* lamplight = lighting.lamplight.get(); lamplight && lamplight->IsLive()) {
        frame.lamplight = FindLightmap(lamplight->lightmapIndex);
        frame.lamplightScale = lamplight->lightmapScale;
    }
    // Looks up once per run of equal indices, and AddUnique drops the repeats that remain: 2 2 3 2
    // takes three lookups. Starting at -1 skips leading renderers with that index. Renderers count
    // here whether seen or not.
    for (int last = -1; const Renderer* renderer : renderers) {
        if (std::exchange(last, renderer->lightmapIndex) == renderer->lightmapIndex) continue;
        if (const Lightmap* lightmap = FindLightmap(last)) AddUnique(frame.lightmapTextures, lightmap->texture);
    }

    const std::vector<Viewpoint> viewpoints = Viewpoints();
    // Whatever is drawn before the last camera that clears the picture would never be seen.
    auto first = viewpoints.begin();
    // The last match wins: with clear, depth only, clear, depth only, the frame starts at the
    // third. If none clears, it starts at the first.
    for (auto at = first; at != viewpoints.end(); ++at) {
        if (at->Clearer().clear != Camera::Clear::DepthOnly) first = at;
    }
    for (auto at = first; at != viewpoints.end(); ++at) frame.views.push_back(ComposeView(*at));
    // Added even without an overlay or a camera, so `views` is never empty when its front is read
    // below.
    View& topmost = frame.views.emplace_back();
    if (overlay) overlay->Fill(topmost.overlay);
    if (!frame.views.front().clearColor) frame.views.front().clearColor = Color::black;
    return frame;
}

View Graphics::ComposeView(const Viewpoint& viewpoint) const {
    const Camera& camera = *viewpoint.camera;
    const Camera& clearer = viewpoint.Clearer();
    View view{.worldToCamera = camera.WorldToCamera(), .projection = camera.Projection(), .eye = viewpoint.eye};
    if (clearer.clear != Camera::Clear::DepthOnly) view.clearColor = clearer.backgroundColor;
    if (ImageEffect* effect = camera.object().Get<ImageEffect>(); effect && effect->IsLive()) {
        view.effect = effect->BeginImage();
    }

    // The projection already holds the lens, so that a narrow one shows more detail.
    const float pixelsPerMetre =
        view.projection.y.y * static_cast<float>(Screen::Height()) / 2 / (economy ? economyFactor : 1);
    // The scale is the pixels covered by one metre at a distance of one: a projection.y.y of 2 on
    // 1080 lines gives 1080, or 864 on a slow machine.
    DrawQueue queue(view, camera.transform().WorldPose(), camera.sortFrontToBack, pixelsPerMetre);
    if (clearer.clear == Camera::Clear::Skybox && lighting.skybox) queue.AddSkybox(*lighting.skybox);
    Skyline skyline(viewpoint.eye);
    // All occluders go into the skyline before the first renderer is tested, or early renderers
    // would be checked against an incomplete one.
    for (const Occluders* group : occluders) {
        if (!MaskHas(viewpoint.mask, group->object().Layer())) continue;
        for (const Bounds& box : group->boxes) {
            if (viewpoint.frustum.Touches(box)) skyline.Add(box);
        }
    }
    for (Renderer* renderer : renderers) {
        if (!renderer->material || !MaskHas(viewpoint.mask, renderer->object().Layer())) continue;
        // Comes before the test of sight, so renderers that are still out of view or range are
        // told as well.
        renderer->Anticipate(viewpoint.eye);
        if (!viewpoint.Sees(*renderer)) continue;
        if (!renderer->material->atInfinity) {
            // A mesh modelled in the background may turn out to hold nothing, or to lie wholly out of view.
            const Bounds& drawn = renderer->DrawnBounds();
            // Sees judged the world bounds; this judges what is really drawn, and also drops what
            // the skyline covers.
            if (drawn.IsEmpty() || !viewpoint.frustum.Touches(drawn) || skyline.Hides(drawn)) continue;
        }
        queue.Begin(*renderer->material, renderer->WorldBounds(), FindLightmap(renderer->lightmapIndex),
                    renderer->lightmapScale);
        renderer->Submit(queue);
    }
    // The queue was built on `view`, so it must be finished before the view is returned.
    queue.Finish();
    return view;
}

}  // namespace corvadine
