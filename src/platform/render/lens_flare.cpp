#include "platform/render/lens_flare.h"

#include "platform/render/draw_queue.h"
#include "platform/render/graphics.h"

namespace corvadine {

void LensFlare::Submit(DrawQueue& queue) {
    if (std::max({color.r, color.g, color.b}) <= 0) return;
    if (const Lightmap* lightmap = Graphics::FindLightmap(lightmapIndex); onlyAtNight && !(lightmap && lightmap->night))
        return;
    // It is drawn a little nearer than it is, and smaller to match, so that it does not cut into its lamp.
    const Vec3 toEye = queue.Eye().position - position();
    const float nearer = std::min(size / 2 / std::max(Length(toEye), vectorTolerance), 0.5f);
    queue.AddBillboard(position() + toEye * nearer, size * (1 - nearer), 0, color.WithAlpha(1));
}

}  // namespace corvadine
