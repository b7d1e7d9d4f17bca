#pragma once

#include "content/plan/shapes.h"
#include "platform/render/bitmap.h"

namespace corvadine::content::town {

/// Where the sun, and the moon, stand for the baked shadows: high in the south-west.
inline constexpr Vec3 towardsBakedSun{-0.43f, 0.755f, -0.495f};

/// The texture of a `Lightmap` that covers an area of the town. Any thread may bake.
Bitmap BakeLight(const plan::Area& area, int width, int height);

}  // namespace corvadine::content::town
