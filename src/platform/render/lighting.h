#pragma once

#include "platform/base/ref.h"
#include "platform/math/color.h"
#include "platform/math/vec3.h"
#include "platform/render/material.h"

namespace corvadine {

class Renderer;

/// Baked light. Its texture is seen from straight above, so a mesh needs no coordinates of its own for it: a
/// renderer's scale-offset (sx, sz, ox, oz) puts the world point (x, z) at (x sx + ox, z sz + oz).
struct Lightmap {
    /// The height, in metres above `groundLevel`, for which the texture's blue channel is 1. The channel holds the
    /// square root of the share, which keeps low shadows exact.
    static constexpr float shadowRange = 128;

    /// Red: sunlight on the ground. Green: open sky over the ground. Blue: the height up to which walls are in shadow.
    /// Alpha: lamplight. Without a texture nothing is shaded and no lamp shines.
    TexturePtr texture;
    float groundLevel = 0;
    Vec3 towardsSun{0, 1, 0};
    Color sunColor{0, 0, 0, 1};
    /// While this is clear, the renderer keeps the world's light, and only `night` counts: a vehicle's lamps.
    Color skyColor = Color::clear;
    /// What the ground throws back on walls and undersides.
    Color bounceColor{1, 1, 1, 1};
    Color lampColor{0, 0, 0, 1};
    /// Windows, signs and lamps shine. A day lightmap instead reddens and dims with the setting sun.
    bool night = false;
};

/// The light and air of the world that is being shown. A scene that is loaded singly assigns its own.
struct Lighting {
    /// The ambient light on surfaces that face up, sideways and down.
    Color ambientSky{0.75f, 0.75f, 0.75f, 1};
    Color ambientEquator{1, 1, 1, 1};
    Color ambientGround{0.6f, 0.57f, 0.54f, 1};

    bool fog = false;
    Color fogColor{0.76f, 0.85f, 0.93f, 1};
    /// Metres from the camera.
    float fogStart = 60;
    float fogEnd = 600;

    /// What cameras that clear with the sky show.
    MaterialPtr skybox;

    /// Lamps light what has no lightmap of its own, such as people and cars, as they light the ground beneath them in
    /// this renderer's lightmap, which changes between day and night with the others.
    Ref<Renderer> lamplight;
};

}  // namespace corvadine
