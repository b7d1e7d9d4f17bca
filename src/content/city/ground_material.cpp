#include "content/city/town_materials.h"
#include "content/kit/texture_builder.h"

namespace corvadine::content::town {
namespace {

constexpr int tileSize = 256;

/// For each `Ground`: the metres after which it repeats, its slabs to a side, and how blotchy it is, broadly and
/// finely.
constexpr struct {
    float metres;
    int slabs;
    float blotches;
    float grain;
} looks[groundCount] = {
    {14, 0, 0.07f, 0.06f}, {8, 8, 0.03f, 0}, {16, 4, 0.06f, 0.03f}, {24, 0, 0.13f, 0.09f}, {16, 0, 0.05f, 0.04f},
};

Bitmap PaintLayer(int layer) {
    const auto& look = looks[layer];
    TextureBuilder tile(tileSize, Color::white.Shaded(0.93f));
    if (look.slabs > 0) tile.Masonry(look.slabs, look.slabs, 0.84f, 0.035f, false);
    tile.Mottle(5, look.blotches, layer);
    if (look.grain > 0) tile.Mottle(96, look.grain, layer);
    return tile.Finish();
}

}  // namespace

const MaterialPtr& GroundMaterial() {
    static const MaterialPtr material = std::make_shared<Material>(
        Material::Shader::Lit, Material::Blend::Opaque,
        std::make_shared<Texture>(tileSize, tileSize, groundCount, PaintLayer, TextureOptions{.repeat = true}));
    return material;
}

const MaterialPtr& GroundOverlayMaterial() {
    static const MaterialPtr material = [] {
        auto overlay = std::make_shared<Material>(*GroundMaterial());
        overlay->decal = true;
        // Drawn first, it saves shading the ground beneath.
        overlay->renderQueue = Material::geometryQueue - 1;
        return overlay;
    }();
    return material;
}

Finish FinishOf(Ground ground, Color color) {
    Finish finish(color);
    finish.surface.layer = static_cast<std::uint8_t>(ground);
    finish.tileSize = looks[finish.surface.layer].metres;
    return finish;
}

}  // namespace corvadine::content::town
