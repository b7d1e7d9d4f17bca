/*
 * Builds the sky as nested layers round the viewer, namely dome, stars, sun and clouds, and sets
 * the fog and skybox for the whole scene. AddSky gives each layer its own material and returns
 * these with the objects, so that a caller can turn the sun and change the layers afterwards. The
 * models place their shapes by direction, one unit from the origin, and draw chance from fixed
 * seeds, so the sky comes out the same every time. AddFogBank stands apart: it makes a real ring
 * of mist at a place in the world.
 */
#include "content/city/sky.h"

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "core/layers.h"
#include "platform/math/random.h"
#include "platform/render/deferred_mesh_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/sun_light.h"

namespace corvadine::content::town {
namespace {

using Blend = Material::Blend;
using Shader = Material::Shader;

/// Only directions count in the sky, but the larger of two things there is drawn behind the smaller.
constexpr float domeSize = 4, starsSize = 3, sunSize = 2, cloudsSize = 1;
/// Degrees by which the sun's path lies to the south.
constexpr float sunLean = 35;
constexpr float fogStart = 130, fogEnd = 1000;

std::shared_ptr<Material> SkyMaterial(Shader shader, Blend blend) {
    auto material = std::make_shared<Material>(shader, blend);
    // The sky is seen from inside, where the dome's box would otherwise show only the backs of its
    // faces.
    material->atInfinity = material->twoSided = true;
    return material;
}

Object& AddLayer(Object& parent, std::string name, float size, MaterialPtr material,
                 std::function<void(MeshBuilder&)> model) {
    const auto build = [model = std::move(model)] {
        MeshBuilder mesh;
        model(mesh);
        return mesh.Build();
    };
    Object& layer = parent.AddChild(std::move(name));
    // The bounds carry the layer's rank and not the extent of its mesh: the dome is a box of size
    // 1 in bounds of size 4.
    layer.Add<DeferredMeshRenderer>(Bounds::Around({}, Vec3::one * size), build, std::move(material));
    return layer;
}

/// Things in the sky are drawn flat, about the point (0, 0, 1) of this frame.
MeshBuilder::Scope Towards(MeshBuilder& mesh, float yaw, float elevation) {
    // A positive pitch tips forward down, hence the minus. The result must be kept in a variable
    // for as long as the frame is needed.
    return mesh.At({}, {-elevation, yaw, 0});
}

/// A disc whose colour runs from its middle to its rim.
void AddSpot(MeshBuilder& mesh, Vec2 centre, float radius, Color middle, Color rim, int sides) {
    const std::uint32_t hub = mesh.AddVertex({centre.x, centre.y, 1}, Vec3::back, middle);
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * pi * static_cast<float>(side) / static_cast<float>(sides);
        mesh.AddVertex({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 1}, Vec3::back, rim);
        // The rim follows the hub in the mesh, so its indices can be named before the vertices
        // exist. With 16 sides the last triangle is hub, hub + 16, hub + 1, which closes the disc.
        mesh.AddTriangle(hub, hub + 1 + side, hub + 1 + (side + 1) % sides);
    }
}

/// Billows on a flat base, white on top and bluish below.
void AddCloud(MeshBuilder& mesh, float width, float height, float opacity, RandomSource& random) {
    constexpr int billows = 5, steps = 28;
    std::array<Vec2, billows> bumps;
    for (int index = 0; index < billows; ++index) {
        // Runs -0.8, -0.4, 0, 0.4, 0.8, and the billows shrink from the middle outwards.
        const float along = (static_cast<float>(index) + 0.5f) / billows * 2 - 1;
        const float radius = (0.52f - 0.3f * std::abs(along)) * random.Range(0.62f, 1.05f);
        bumps[index] = {along * 0.85f, radius};
    }
    for (int step = 0; step <= steps; ++step) {
        const float x = static_cast<float>(step) / steps * 2 - 1;
        // The outline is the highest billow over this x, or 0 where there is none. At x = 1 the
        // last billow is 0.32 * 1.3 = 0.42 away but at most 0.29 in radius, so a cloud always
        // tapers to a point at its ends.
        float top = 0;
        for (Vec2 bump : bumps)
            top = std::max(top, std::sqrt(std::max(Square(bump.y) - Square((x - bump.x) * 1.3f), 0.f)));
        const Color shade = Color{0.82f, 0.87f, 0.96f, opacity * 0.8f};
        const std::uint32_t base = mesh.AddVertex({x * width, -0.1f * top * height, 1}, Vec3::back, shade);
        mesh.AddVertex({x * width, 2 * top * height, 1}, Vec3::back,
                       Lerp(shade, Color::white.WithAlpha(opacity), top * 4));
        // A column adds two vertices, and the triangles reach back to the two before, which the
        // first column lacks.
        if (step == 0) continue;
        mesh.AddTriangle(base - 2, base - 1, base + 1);
        mesh.AddTriangle(base - 2, base + 1, base);
    }
}

void ModelClouds(MeshBuilder& mesh) {
    constexpr int count = 30;
    // Clouds share one run of numbers, so an extra draw for one changes all that follow.
    RandomSource random(11);
    for (int cloud = 0; cloud < count; ++cloud) {
        // Low clouds are far away: small, flat and pale.
        const float nearness = Square(static_cast<float>(cloud) / count);
        // Steps of the golden angle spread the clouds round the horizon without bunching. As
        // nearness is squared most stay low: cloud 15 of 30 has 0.25 and stands at 14 degrees.
        const auto there = Towards(mesh, static_cast<float>(cloud) * 137.5f, Lerp(4, 44, nearness));
        const float width = Lerp(0.09f, 0.24f, nearness) * random.Range(0.75f, 1.25f);
        AddCloud(mesh, width, width * Lerp(0.3f, 0.5f, nearness), Lerp(0.55f, 0.97f, nearness * 4), random);
    }
}

void ModelNightSky(MeshBuilder& mesh) {
    constexpr int count = 420;
    RandomSource random(5);
    for (int star = 0; star < count; ++star) {
        // Height is the sine of the elevation; drawn evenly, it spreads stars evenly over the sky
        // instead of crowding them overhead. Squaring makes bright stars rare: half have a
        // magnitude under 0.25.
        const float height = random.Range(0.08f, 1.f), magnitude = Square(random.Value());
        const auto there = Towards(mesh, random.Range(0.f, 360.f), Degrees(std::asin(height)));
        const Color color = Lerp(Color{0.75f, 0.85f, 1}, Color{1, 0.93f, 0.8f}, random.Value())
                                .WithAlpha(Lerp(0.35f, 1, magnitude) * Clamp01(height * 3.5f));
        const float radius = Lerp(0.0015f, 0.0027f, magnitude);
        mesh.Quad({-radius, 0, 1}, {0, radius, 1}, {radius, 0, 1}, {0, -radius, 1}, color);
    }
    const auto moon = Towards(mesh, 221, 27);
    const Color face{0.8f, 0.8f, 0.72f}, glow{0.5f, 0.62f, 0.9f};
    AddSpot(mesh, {}, 0.17f, glow.WithAlpha(0.24f), glow.WithAlpha(0), 16);
    AddSpot(mesh, {}, 0.036f, face, face.Shaded(0.9f), 24);
}

void ModelSunDisc(MeshBuilder& mesh) {
    // Light travels along its object's forward axis, so the sun is seen the opposite way.
    const auto behindTheLight = Towards(mesh, 180, 0);
    const Color glow{1, 0.8f, 0.45f};
    AddSpot(mesh, {}, 0.26f, glow.WithAlpha(0.4f), glow.WithAlpha(0), 16);
    AddSpot(mesh, {}, 0.04f, Color::white, glow, 24);
}

}  // namespace

Sky AddSky(Object& parent, Color domeTint) {
    Object& root = parent.AddChild("Sky");
    root.SetLayer(Layer::Sky);
    // Pitching "Sun" carries the light along its path. The lean is applied beneath that pitch, so
    // the sun climbs to 90 - 35 = 55 degrees at most and never passes overhead.
    Object& sun = root.AddChild("Sun's path", {}, Quat::Yaw(-90)).AddChild("Sun");
    Object& light = sun.AddChild("Light", {}, Quat::Yaw(sunLean));
    light.Add<SunLight>();

    const auto skybox = SkyMaterial(Shader::Sky, Blend::Opaque), dome = SkyMaterial(Shader::PlainSky, Blend::Opaque);
    const auto clouds = SkyMaterial(Shader::Unlit, Blend::Alpha), stars = SkyMaterial(Shader::Unlit, Blend::Additive);
    const auto sunlight = SkyMaterial(Shader::Unlit, Blend::Additive);
    // In one queue their sizes put the dome before the sun, which an opaque dome drawn later would
    // cover.
    sunlight->renderQueue = dome->renderQueue = Material::backgroundQueue;
    Graphics::Environment() = {
        .fog = true, .fogColor = dayFogColor, .fogStart = fogStart, .fogEnd = fogEnd, .skybox = skybox};

    const auto modelDome = [domeTint](MeshBuilder& mesh) { mesh.Box({}, Vec3::one, domeTint); };
    return {sun,
            AddLayer(light, "Sun disc", sunSize, sunlight, ModelSunDisc),
            AddLayer(root, "Dome", domeSize, dome, modelDome),
            AddLayer(root, "Clouds", cloudsSize, clouds, ModelClouds),
            AddLayer(root, "Stars", starsSize, stars, ModelNightSky),
            skybox,
            dome,
            clouds,
            stars};
}

Object& AddFogBank(Object& parent, Vec3 centre) {
    constexpr int sides = 24;
    constexpr float radius = 960, halfHeight = 3;
    constexpr Color mist{0.45f, 0.52f, 0.62f};
    MeshBuilder mesh;
    // Goes once more than there are sides: the last column falls on the first and closes the ring.
    for (int side = 0; side <= sides; ++side) {
        const Vec3 foot = Quat::Yaw(static_cast<float>(side) * 360 / sides) * Vec3{0, 0, radius};
        const std::uint32_t low = mesh.AddVertex(foot.WithY(-halfHeight), Vec3::up, mist.WithAlpha(0.7f));
        mesh.AddVertex(foot.WithY(halfHeight), Vec3::up, mist.WithAlpha(0));
        if (side == 0) continue;
        mesh.AddTriangle(low - 2, low - 1, low + 1);
        mesh.AddTriangle(low - 2, low + 1, low);
    }
    Object& bank = parent.AddChild("Fog bank", centre);
    bank.Add<MeshRenderer>(mesh.Build(), FlatMaterial());
    return bank;
}

}  // namespace corvadine::content::town
