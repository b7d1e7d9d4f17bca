#pragma once

#include <vector>

#include "platform/render/daylight.h"
#include "platform/render/frame.h"
#include "platform/render/gl/mesh_store.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/target.h"
#include "platform/render/gl/texture_store.h"

namespace corvadine::gl {

/// Issues the draw calls of one view into the bound target. Its textures must have been prepared.
class ViewPainter {
public:
    ViewPainter(const Programs& programs, MeshStore& meshes, const TextureStore& textures, const Frame& frame,
                const View& view);

    void Clear() const;
    void DrawWorld();
    /// Draws the view's effect over `target`, from a plain copy of its picture.
    void DrawEffect(const Target& source, const Target& small, const Target& target) const;
    /// Smooths the stairs along the edges of `world` in the bound target, which holds a copy of it and has a depth
    /// buffer.
    void DrawSmoothed(const Target& world) const;
    void DrawOverlay(Vec2 screenSize) const;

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
