/*
 * Lights things out of doors through two lightmaps, for day and for night, which share one baked
 * texture and differ in their colours. The constructor adds both to the owner's set and keeps
 * their indices, and `Apply` passes these on to a renderer with the scale that finds its place in
 * the texture.
 */
#include "content/city/city_light.h"

#include "content/city/light_bake.h"
#include "content/plan/island.h"
#include "platform/render/lighting.h"
#include "platform/render/lightmap_set.h"
#include "platform/render/renderer.h"
#include "world/sky/object_lightmap.h"

namespace corvadine::content {
namespace {

/// In metres. A large area gets coarser texels.
constexpr float finestTexel = 0.45f;
constexpr float mostTexels = 800;

Lightmap Day(TexturePtr texture) {
    return {.texture = std::move(texture),
            .groundLevel = plan::groundLevel,
            .towardsSun = town::towardsBakedSun,
            .sunColor = {0.49f, 0.43f, 0.31f},
            .skyColor = {0.69f, 0.73f, 0.82f},
            .bounceColor = {0.85f, 0.8f, 0.76f}};
}

Lightmap Night(TexturePtr texture) {
    return {.texture = std::move(texture),
            .groundLevel = plan::groundLevel,
            .towardsSun = town::towardsBakedSun,
            .sunColor = {0.07f, 0.09f, 0.14f},
            .skyColor = {0.2f, 0.24f, 0.38f},
            .bounceColor = {0.24f, 0.25f, 0.35f},
            .lampColor = {1.2f, 0.86f, 0.4f},
            .night = true};
}

TexturePtr BakedTexture(plan::Area area) {
    // An area of 900 by 450 gets texels of 1.125, 800 by 400 of them, while one of 90 by 45 stays
    // at 0.45 and gets 200 by 100.
    const float texel = std::max(finestTexel, std::max(area.Width(), area.Depth()) / mostTexels);
    const int width = CeilToInt(area.Width() / texel), height = CeilToInt(area.Depth() / texel);
    // Captures by value, since it runs after this method has returned.
    const std::function<Bitmap()> bake = [=] { return town::BakeLight(area, width, height); };
    return std::make_shared<Texture>(width, height, bake, TextureOptions{.mipmaps = false});
}

}  // namespace

CityLight::CityLight(Object& owner, plan::Area area) : CityLight(owner, BakedTexture(area)) {
    // Maps world x and z to 0 to 1 across the area: if x goes from 100 to 300, 150 becomes 150 /
    // 200 - 0.5 = 0.25.
    scale = {1 / area.Width(), 1 / area.Depth(), -area.minX / area.Width(), -area.minZ / area.Depth()};
}

CityLight::CityLight(Object& owner) : CityLight(owner, TexturePtr{}) {}

CityLight::CityLight(Object& owner, const std::shared_ptr<const Texture>& texture) {
    LightmapSet& lightmaps = owner.Add<LightmapSet>();
    dayIndex = lightmaps.Add(Day(texture));
    nightIndex = lightmaps.Add(Night(texture));
}

void CityLight::Apply(Renderer& renderer) const {
    ObjectLightmap& lightmap = renderer.object().Add<ObjectLightmap>();
    lightmap.myRenderer = renderer;
    lightmap.mapDayIndex = dayIndex;
    lightmap.mapNightIndex = nightIndex;
    lightmap.mapDayScale = lightmap.mapNightScale = scale;
}

CityLight CityLight::AlwaysNight() const {
    CityLight night = *this;
    // `Apply` then sets the night map in both places.
    night.dayIndex = nightIndex;
    return night;
}

}  // namespace corvadine::content
