#pragma once

#include <optional>
#include <vector>

#include "platform/render/daylight.h"
#include "platform/render/frame.h"
#include "platform/render/gl/mesh_store.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/target.h"
#include "platform/render/gl/texture_store.h"

namespace corvadine::gl {

/// One picture laid over the whole screen at the bottom of an overlay, such as the red of wounds. Smoothing lays it
/// on as it copies the picture, which spares a pass over every pixel.
struct Veil {
    TexturePtr texture;
    Color color;
};

/// The first batch of `overlay`, when it is such a picture.
std::optional<Veil> FindVeil(const DrawList& overlay, Vec2 screenSize);

/// Issues the draw calls of one view into the bound target. Its textures must have been prepared.
class ViewPainter {
public:
    ViewPainter(const Programs& programs, MeshStore& meshes, const TextureStore& textures, const Frame& frame,
                const View& view);

    void Clear() const;
    void DrawWorld();
    /// Draws the view's effect over `target`, from a plain copy of its picture.
    void DrawEffect(const Target& source, const Target& small, const Target& target) const;
    /// Copies `world` into the bound target, which has a depth buffer, and smooths the stairs along its edges. A veil
    /// is laid over it.
    void DrawSmoothed(const Target& world, const Veil* veil) const;
    /// Leaves out the first `laidOn` batches.
    void DrawOverlay(Vec2 screenSize, std::size_t laidOn = 0) const;

private:
    void SetViewUniforms(const Program& program) const;
    void SetMaterial(const Program& program, const Material& material) const;
    void SetLight(const Program& program, const DrawCall& call) const;

    const Programs& programs;
    MeshStore& meshes;
    const TextureStore& textures;
    const Frame& frame;
    const View& view;
    Daylight daylight;
    /// The programs that already know this view.
    std::vector<const Program*> briefed;
};

}  // namespace corvadine::gl
