/*
 * Draws frames with OpenGL, either for the screen or as photographs of portraits that are read
 * back into bitmaps. Both take the same path: PrepareTextures, then State::Draw, which paints the
 * views in order, first into a world target if edges are to be smoothed and then into the picture.
 * They share programs, meshes and textures but not targets.
 */
#include "platform/render/device.h"

#include <algorithm>

#include "platform/render/gl/view_painter.h"
#include "platform/render/portrait.h"

namespace corvadine {
namespace {

using Use = gl::Target::Use;

/// A target that is made when it is first needed, and again when its size or its use changes.
class TargetSlot {
public:
    const gl::Target& Get(int width, int height, Use use = Use::Flat) {
        if (!target || target->Width() != width || target->Height() != height || lastUse != use) {
            // A new target replaces the old one along with what was drawn in it, so callers must
            // ask with the same size and use to keep the contents.
            lastUse = use;
            target.emplace(width, height, use);
        }
        return *target;
    }
    // Throws std::bad_optional_access if Get has never been called.
    const gl::Target& Last() const { return target.value(); }

private:
    std::optional<gl::Target> target;
    Use lastUse = Use::Flat;
};

// The screen keeps one set from frame to frame. Each photograph has its own, so it can neither
// resize nor overwrite the screen's.
struct Targets {
    TargetSlot picture;
    TargetSlot window;
    TargetSlot world;
    TargetSlot effectSource;
    TargetSlot effectSmall;
};

/// Drawing on a clear background leaves the colours multiplied by their coverage. This divides that out, and gives
/// the empty pixels the picture's mean colour, so that filtering does not pull a dark rim into it.
void StraightenAlpha(Bitmap& picture) {
    Color sum = Color::clear;
    for (Color32 pixel : picture.Pixels()) sum = sum + pixel.ToColor();
    // The colours are already multiplied by their alpha, so dividing by the summed alpha weights
    // each pixel by its coverage. A wholly empty picture has nothing to divide by and stays clear.
    const Color mean = sum.a > 0 ? sum * (1 / sum.a) : sum;
    for (Color32& pixel : picture.Pixels()) {
        const Color color = pixel.ToColor();
        // A red of 0.25 at alpha 0.5 becomes 0.5. Empty pixels are handled apart, as they would
        // divide by zero.
        pixel = pixel.a == 0 ? mean.WithAlpha(0) : color.Shaded(1 / color.a);
    }
}

}  // namespace

struct Device::State {
    gl::Programs programs;
    gl::MeshStore meshes;
    // Capturing this ties the store to the State's address, so a State must not be moved.
    // Photograph prepares textures in this same store, so the callback can re-enter it.
    gl::TextureStore textures{[this](const Texture& texture) {
        return Photograph(texture.PortraitSource()(), texture.Width(), texture.Height());
    }};
    Targets screen;

    void PrepareTextures(const Frame& frame, Pending pending) {
        // These are only started ahead of need, whatever pending says. It decides just for the
        // lamplight and for the lightmaps of the calls.
        for (const TexturePtr& texture : frame.lightmapTextures) textures.PrepareInBackground(texture, false);
        if (frame.lamplight) textures.PrepareInBackground(frame.lamplight->texture, pending == Pending::Wait);
        for (const View& view : frame.views) {
            for (const DrawCall& call : view.calls) {
                textures.Prepare(call.material->texture);
                if (call.lightmap) textures.PrepareInBackground(call.lightmap->texture, pending == Pending::Wait);
            }
            for (const DrawList::Batch& batch : view.overlay.Batches()) textures.Prepare(batch.texture);
            if (view.effect) textures.Prepare(view.effect->material->GetTexture("_MaskTex"));
        }
    }

    // The frame must have at least one view.
    void Draw(const Frame& frame, Targets& targets, int width, int height, Onto onto = Onto::Picture) {
        const gl::Target& picture = onto == Onto::Window ? targets.window.Get(width, height, Use::Window)
                                                         : targets.picture.Get(width, height, Use::World);
        // Flat things have smooth edges of their own, so smoothing follows the last view that shows the world.
        const View* lastWorld = nullptr;
        for (const View& view : frame.views) {
            if (!view.calls.empty()) lastWorld = &view;
        }
        // Stays the world target up to the last view with draw calls, and is the picture from then
        // on. Without smoothing or a world it is the picture throughout.
        const gl::Target* target =
            frame.smoothEdges && lastWorld ? &targets.world.Get(width, height, Use::World) : &picture;
        // A veil can be laid on with the smoothing when nothing else is drawn between the two.
        const View& topmost = frame.views.back();
        std::optional<gl::Veil> veil;
        // Both pointers are into frame.views, so they bound a range. The topmost view is left out
        // of it, because its overlay is the one searched for the veil.
        if (target != &picture &&
            std::all_of(lastWorld, &topmost, [](const View& view) { return view.overlay.Batches().empty(); }))
            veil = gl::FindVeil(topmost.overlay, {static_cast<float>(width), static_cast<float>(height)});

        for (const View& view : frame.views) {
            gl::ViewPainter painter(programs, meshes, textures, frame, view);
            target->Bind();
            painter.Clear();
            painter.DrawWorld();
            if (view.effect) {
                const gl::Target& source = targets.effectSource.Get(width, height);
                // Limited to the shorter side, so that the small target keeps at least one pixel
                // each way: at 1280 by 720 a downscale of 4 gives 320 by 180, and 1000 is cut to
                // 720, which gives 1 by 1.
                const int downscale = std::clamp(view.effect->downscale, 1, std::min(width, height));
                // The effect draws into target, so it reads what is there so far from a copy.
                target->CopyTo(source);
                painter.DrawEffect(source, targets.effectSmall.Get(width / downscale, height / downscale), *target);
            }
            if (&view == lastWorld && target != &picture) {
                picture.Bind();
                // exchange hands the world target to the smoothing and leaves target at the
                // picture, so this view's overlay and all later views are drawn on the smoothed
                // result.
                painter.DrawSmoothed(*std::exchange(target, &picture), veil ? &*veil : nullptr);
            }
            // The last argument tells the painter that the veil was already laid on with the
            // smoothing, so that it does not darken the picture twice.
            painter.DrawOverlay({static_cast<float>(width), static_cast<float>(height)}, &view == &topmost && veil);
        }
    }

    Bitmap Photograph(const Portrait& portrait, int width, int height) {
        const Frame frame = portrait.Compose(static_cast<float>(width) / static_cast<float>(height));
        Targets studio;
        // The picture is read back at once and not drawn again next frame, so textures cannot be
        // left to arrive later.
        PrepareTextures(frame, Pending::Wait);
        Draw(frame, studio, width, height);
        Bitmap picture = studio.picture.Last().Read();
        StraightenAlpha(picture);
        return picture;
    }
};

Result<std::unique_ptr<Device>> Device::Create() {
    auto state = std::make_unique<State>();
    if (std::string error; !state->programs.Compile(error)) return Failure{error};
    return std::unique_ptr<Device>(new Device(std::move(state)));
}

Device::Device(std::unique_ptr<State> state) : state(std::move(state)) {}

Device::~Device() = default;

void Device::Draw(const Frame& frame, int width, int height, Pending pending, Onto onto) {
    // Sweeping comes before preparing, so nothing made ready for this frame is swept before it is
    // drawn.
    state->meshes.Sweep(frame.number);
    state->textures.Sweep();
    state->PrepareTextures(frame, pending);
    state->Draw(frame, state->screen, width, height, onto);
}

Bitmap Device::Photograph(const Portrait& portrait, int width, int height) {
    return state->Photograph(portrait, width, height);
}

void Device::Flush() {
    glFlush();
}

void Device::Finish() {
    glFinish();
}

Bitmap Device::ReadPicture() {
    // Drawing with Onto::Window does not touch this slot, so the result is the last frame drawn
    // with Onto::Picture, and there must have been one.
    Bitmap picture = state->screen.picture.Last().Read();
    // Blending leaves varying alpha behind, which would make the screen's picture partly
    // transparent.
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

}  // namespace corvadine
