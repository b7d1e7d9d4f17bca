/*
 * Makes the shared materials on first use and keeps them in function-local statics, so later calls
 * return the same object. The see-through ones come from SeeThrough; Decal copies such a material
 * and moves it into the decal queue. Sprites for particles, flares and shadows are painted by
 * handing Sprite one of the alpha functions below. MakeScreenMaterial differs in that it gives a
 * new material on each call.
 */
#include "content/kit/materials.h"

#include "content/kit/texture_builder.h"

namespace corvadine::content {
namespace {

using Shader = Material::Shader;
using Blend = Material::Blend;

constexpr int spriteSize = 64;

/// White, with an alpha that depends on the offset from the centre, -1..1 on each axis.
TexturePtr Sprite(float (*alphaAt)(Vec2)) {
    return PaintTexture(spriteSize, [alphaAt](TextureBuilder& texture) {
        texture.Each([&](Vec2 at, Color) { return Color::white.WithAlpha(alphaAt(at * 2 - Vec2{1, 1})); });
    });
}

MaterialPtr SeeThrough(Shader shader, Blend blend, TexturePtr texture = nullptr) {
    Material material(shader, blend, std::move(texture));
    material.twoSided = true;
    return std::make_shared<Material>(material);
}

MaterialPtr Decal(TexturePtr texture) {
    // Starts from a see-through material, so twoSided carries over.
    Material material = *SeeThrough(Shader::Unlit, Blend::Alpha, std::move(texture));
    material.decal = true;
    material.renderQueue = Material::decalQueue;
    return std::make_shared<Material>(material);
}

float Puff(Vec2 at) {
    // The noise is taken off before SmoothStep, so it frays the rim instead of just dimming it.
    // With noise between 0 and 1 the alpha has reached 0 by length 1.
    return SmoothStep(0, 1, (1 - Length(at)) * 2.2f - 0.6f * TilingNoise(at / 2, 5)) *
           (1 - 0.3f * TilingNoise(at / 2, 9));
}

float Glow(Vec2 at) {
    // Clamped because the even powers below would turn the negative values in the corners, where
    // the length reaches 1.41, into light.
    const float nearness = Clamp01(1 - Length(at));
    return 0.55f * Square(nearness) + std::pow(nearness, 6.f);
}

float Star(Vec2 at) {
    // 1 on both axes and 0 from 1/16 away from them, which leaves four thin arms.
    const float rays = Clamp01(1 - 16 * std::min(std::abs(at.x), std::abs(at.y)));
    return Glow(at * 1.15f) + 0.6f * rays * Square(Clamp01(1 - Length(at)));
}

/// Squarer than a disc, so that it also suits a car.
float Patch(Vec2 at) {
    // Full up to half-way along an axis: at (0.5, 0) the cube root is 0.5, and (1 - 0.5) * 2 = 1.
    return SmoothStep(0, 1, (1 - std::cbrt(std::abs(at.x * at.x * at.x) + std::abs(at.y * at.y * at.y))) * 2);
}

}  // namespace

const MaterialPtr& SolidMaterial() {
    static const MaterialPtr material = std::make_shared<Material>(Shader::Lit);
    return material;
}

const MaterialPtr& IndoorMaterial() {
    static const MaterialPtr material = std::make_shared<Material>(Shader::Indoor);
    return material;
}

const MaterialPtr& GlassMaterial() {
    static const MaterialPtr material = SeeThrough(Shader::Lit, Blend::Alpha);
    return material;
}

const MaterialPtr& BeamMaterial() {
    static const MaterialPtr material = SeeThrough(Shader::Unlit, Blend::Additive);
    return material;
}

const MaterialPtr& FlatMaterial() {
    static const MaterialPtr material = SeeThrough(Shader::Unlit, Blend::Alpha);
    return material;
}

const MaterialPtr& DecalMaterial() {
    static const MaterialPtr material = Decal(nullptr);
    return material;
}

const MaterialPtr& SmokeMaterial() {
    static const MaterialPtr material = SeeThrough(Shader::Unlit, Blend::Alpha, Sprite(Puff));
    return material;
}

const MaterialPtr& GlowMaterial() {
    static const MaterialPtr material = SeeThrough(Shader::Unlit, Blend::Additive, Sprite(Glow));
    return material;
}

const MaterialPtr& StarMaterial() {
    static const MaterialPtr material = SeeThrough(Shader::Unlit, Blend::Additive, Sprite(Star));
    return material;
}

const MaterialPtr& ShadowMaterial() {
    static const MaterialPtr material = Decal(Sprite(Patch));
    return material;
}

std::shared_ptr<Material> MakeScreenMaterial(TexturePtr picture) {
    return std::make_shared<Material>(Shader::Unlit, Blend::Opaque, std::move(picture));
}

}  // namespace corvadine::content
