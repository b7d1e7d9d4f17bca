/*
 * Turns one composed view into GL calls, in steps that the caller runs one by one: the clear, the
 * world, an effect, smoothing, then the overlay. The steps share the GL state. DrawWorld switches
 * depth testing, culling, offset and blending off when it ends, and DrawEffect relies on that,
 * since it sets none of them itself. Textures come through TextureStore::Bind, which puts plain
 * white in place of one that is not ready. FindVeil picks out a lowest overlay batch that
 * DrawSmoothed can lay on while it copies, and the laidOn count of DrawOverlay then keeps that
 * batch from being drawn twice.
 */
#include "platform/render/gl/view_painter.h"

#include "platform/base/lists.h"

namespace corvadine::gl {
namespace {

/// A software renderer fills pixels only once it is handed what has been drawn, so the world goes to it in parts: its
/// workers fill in one part while this thread hands over the next.
constexpr std::uint64_t worldParts = 8;

/// The light of a surface, in the terms of the lit shader.
struct Light {
    // Points from the surface towards the light, as frame.towardsSun does.
    Vec3 direction;
    Vec3 color;
    // Ambient colours. WorldLight takes them from the sky, the equator and the ground; BakedLight
    // takes them from the sky, a mix of sky and bounce, and the bounce.
    Vec3 up, side, down;
    Vec3 lamps;
};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void Set(GLint uniform, Vec3 value) {
    glUniform3f(uniform, value.x, value.y, value.z);
}

void Set(GLint uniform, Vec4 value) {
    glUniform4f(uniform, value.x, value.y, value.z, value.w);
}

// GL reads sixteen packed floats from here without transposing them, so Mat4 has to lie in memory
// column after column.
void Set(GLint uniform, const Mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value.x.x);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// Colour is weighted by source alpha in both blending modes. The alpha of the target stays as it
// is under additive blending and otherwise grows towards one: 0.25 over 0.5 gives 0.25 + 0.75 *
// 0.5 = 0.625.
void SetBlend(Material::Blend blend) {
    Switch(GL_BLEND, blend != Material::Blend::Opaque);
    const bool additive = blend == Material::Blend::Additive;
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, additive ? GL_ZERO : GL_ONE,
                        additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// Needs a bound vertex array with 32-bit indices. GL takes the start as a byte offset into the
// index buffer, so first index 6 becomes 24.
void DrawRun(std::uint32_t firstIndex, std::uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

// Fixed colours, whatever the sun and the hour. The lightmap lends only the colour of its lamps
// and may be null.
Light IndoorLight(const Lightmap* lightmap) {
    return {Normalized(Vec3{0.35f, 0.85f, -0.4f}),
            {0.24f, 0.23f, 0.2f},
            {0.76f, 0.75f, 0.73f},
            {0.84f, 0.82f, 0.79f},
            {0.8f, 0.78f, 0.75f},
            lightmap ? Rgb(lightmap->lampColor) : Vec3{}};
}

// At night the tint is one, which makes every factor below one as well, so the baked colours pass
// through unchanged.
Light BakedLight(const Lightmap& lightmap, const Daylight& daylight) {
    const Vec3 tint = lightmap.night ? Vec3::one : daylight.tint;
    // The shade keeps some of the sky's blue while the sunlit side turns golden, and then fades.
    const Vec3 coolShade = Lerp(Vec3::one, Vec3{0.9f, 0.98f, 1.22f}, 3 * (1 - tint.z)) * tint.y;
    // The cool weight grows three times as fast as the blue of the tint falls, and is full at two
    // thirds. A tint of (1, 0.9, 0.8) weighs 0.6 and gives a shade of about (0.88, 0.89, 0.96):
    // the blue, lowest in the tint, ends up highest.
    const Vec3 shadeTint = Lerp(tint, coolShade, 0.75f);
    // The redder the sun, the stronger its light: red 1 with green 0.6 gives a gain of 1 + 1.1 *
    // 0.4 = 1.44, which makes up for part of what the tint takes away.
    const Vec3 sunTint = lightmap.night ? tint
                                        : tint * Lerp(Vec3::one, daylight.sunColor, 0.5f) *
                                              (1 + 1.1f * (daylight.sunColor.x - daylight.sunColor.y));
    const Vec3 sky = Rgb(lightmap.skyColor) * shadeTint,
               bounce = Rgb(lightmap.bounceColor) * Lerp(tint, shadeTint, 0.5f);
    return {lightmap.towardsSun, Rgb(lightmap.sunColor) * sunTint, sky, Lerp(sky, bounce, 0.6f),
            bounce * 0.8f,       Rgb(lightmap.lampColor)};
}

// The light for surfaces without baked daylight. frame.lighting must be set.
Light WorldLight(const Frame& frame, const Daylight& daylight) {
    constexpr float sunShare = 0.5f;
    // As the sun goes the ambient light takes over. Some white joins it for the lamps and windows all around, which
    // keeps people and cars in their own colours at night.
    constexpr float lampShare = 0.4f;
    // The green of the sun's colour measures how much sun is left: 0 here is full sun, 1 is none.
    const float sunless = 1 - daylight.sunColor.y;
    // Blends a day value with a sunless one; `dayGain` affects the first alone. With gain 1, a
    // channel of 0.5 gives 0.5 * 0.65 * 0.66, about 0.21, in full sun and 0.7 * 0.86, about 0.60,
    // without it.
    const auto ambient = [&](Color color, float dayGain) {
        const Vec3 byDay = Rgb(color) * Lerp(Rgb(color), Vec3::one, 0.3f) * (0.66f * dayGain);
        return Lerp(byDay, Lerp(Rgb(color), Vec3::one, lampShare) * 0.86f, sunless);
    };
    const Lighting& lighting = *frame.lighting;
    // The lamps keep their default here; SetLight fills them in from the lightmap of the ground.
    return {frame.towardsSun, daylight.sunColor * sunShare, ambient(lighting.ambientSky, 1.3f) * Vec3{0.97f, 1, 1.12f},
            ambient(lighting.ambientEquator, 1), ambient(lighting.ambientGround, 1.3f) * Lerp(1, 0.8f, sunless)};
}

}  // namespace

// Keeps references to all its arguments, so they must outlive the painter. The daylight depends on
// the height of the sun alone and is worked out once.
ViewPainter::ViewPainter(const Programs& programs, MeshStore& meshes, const TextureStore& textures, const Frame& frame,
                         const View& view)
    : programs(programs),
      meshes(meshes),
      textures(textures),
      frame(frame),
      view(view),
      daylight(DaylightAt(frame.towardsSun.y)) {}

// A view without a clear colour keeps the picture beneath it, and one without draw calls leaves
// the depth buffer alone.
void ViewPainter::Clear() const {
    const Color color = view.clearColor.value_or(Color::black);
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, which transparent materials and DrawSmoothed leave off.
    // Without this line the old depths would survive.
    glDepthMask(GL_TRUE);
    glClear((view.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (view.calls.empty() ? 0 : GL_DEPTH_BUFFER_BIT));
}

void ViewPainter::DrawWorld() {
    // Holds the geometry that the view carries itself, for the calls without a mesh. It must live
    // until the last of them is issued.
    Geometry gathered;
    if (!view.gathered.indices.empty()) gathered.Upload(view.gathered, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Pulls decals slightly nearer, so that they win over the surface they lie on. It acts only
    // where SetMaterial switches the offset on.
    glPolygonOffset(-0.3f, -4);

    const Program* inUse = nullptr;
    const DrawCall* last = nullptr;
    std::uint64_t indices = 0;
    for (const DrawCall& call : view.calls) indices += call.indexCount;
    // Rounded up past an eighth, so there are at most seven flushes, and the threshold is never
    // zero. With 80,000 indices in draws of 100, a part is 10,001 and a flush follows each 10,100;
    // the last 9,300 are left unflushed.
    const std::uint64_t part = indices / worldParts + 1;
    std::uint64_t unflushed = 0;
    for (const DrawCall& call : view.calls) {
        const Program& program =
            programs.For(*call.material, call.lightmap && textures.IsReady(call.lightmap->texture));
        // Uniforms belong to their program, so after a switch the values sent for the previous
        // call do not count. Clearing `last` makes the material and light go out again, while the
        // view's own uniforms are sent once per program.
        if (std::exchange(inUse, &program) != &program) {
            glUseProgram(program.name);
            if (AddUnique(briefed, &program)) SetViewUniforms(program);
            last = nullptr;
        }
        if (!last || last->material != call.material) SetMaterial(program, *call.material);
        if (!last || last->lightmap != call.lightmap || last->lightmapScale != call.lightmapScale)
            SetLight(program, call);
        last = &call;

        Set(program.placement, call.placement);
        // Front faces wind clockwise. A mirroring placement reverses the winding, and culling
        // would then remove the wrong side.
        glFrontFace(call.placement.Mirrors() ? GL_CCW : GL_CW);
        if (call.mesh) {
            meshes.Bind(call.mesh);
        } else {
            gathered.Bind();
        }
        DrawRun(call.firstIndex, call.indexCount);
        if ((unflushed += call.indexCount) >= part) {
            glFlush();
            unflushed = 0;
        }
    }
    for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_BLEND}) glDisable(capability);
}

// glUniform writes to the program in use, so `program` must be current. The same holds for
// SetMaterial and SetLight.
void ViewPainter::SetViewUniforms(const Program& program) const {
    Set(program.viewProjection, view.projection * view.worldToCamera);
    Set(program.eye, view.eye);
    Set(program.towardsSun, frame.towardsSun);
    Set(program.sunColor, daylight.sunColor);
    glUniform1f(program.glint, frame.sunGlints);
    Set(program.daylight, daylight.tint);
    Set(program.zenith, daylight.zenith);
    Set(program.horizon, Rgb(frame.lighting->fogColor) * daylight.haze);
}

void ViewPainter::SetMaterial(const Program& program, const Material& material) const {
    SetBlend(material.blend);
    // Transparent surfaces and the sky leave no depth, so they cannot hide what is drawn after
    // them.
    glDepthMask(material.blend == Material::Blend::Opaque && !material.atInfinity);
    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    if (material.texture) textures.Bind(material.texture, MainUnit);

    Color color = material.color;
    Vec2 textureOffset = material.textureOffset;
    if (material.shader == Material::Shader::Unlit) {
        color = color * material.GetColor("_EmisColor");
        // Clouds catch the sunset, and are never darker than the sky behind them.
        if (material.atInfinity && material.blend == Material::Blend::Alpha) {
            // The darker the cloud, the more of the zenith it takes on: a green of 0.2 adds 0.56
            // of that colour, a green of 1 adds none.
            const Vec3 lit = Rgb(color) * daylight.haze + daylight.zenith * (0.7f * (1 - color.g));
            color = {lit.x, lit.y, lit.z, color.a};
        }
    } else if (material.shader == Material::Shader::Water) {
        Set(program.parameters, material.GetVector("_WaveOffset"));
        // Water has its wave scale travel in the x of the texture offset, so the material's own x
        // offset is not used.
        textureOffset.x = material.GetFloat("_WaveScale");
    } else if (material.shader == Material::Shader::Sky) {
        Set(program.parameters, Vec4{material.GetFloat("_AtmosphereThickness"), material.GetFloat("_Exposure")});
    }
    Set(program.color, Vec4{color.r, color.g, color.b, color.a});
    glUniform2f(program.textureOffset, textureOffset.x, textureOffset.y);
    glUniform1f(program.atInfinity, material.atInfinity);

    const Lighting& lighting = *frame.lighting;
    const bool fogged = lighting.fog && material.fogged && !material.atInfinity;
    // The second number is the fog gained per unit of distance: a start of 50 and an end of 250
    // give 0.005. Zero turns fog off without another program. A fogged material needs an end that
    // differs from the start.
    Set(program.fog, Vec3{lighting.fogStart, fogged ? 1 / (lighting.fogEnd - lighting.fogStart) : 0,
                          material.blend == Material::Blend::Additive ? 0.f : 1.f});
}

void ViewPainter::SetLight(const Program& program, const DrawCall& call) const {
    const Lightmap* lightmap = call.lightmap;
    // A lightmap whose sky colour is clear holds no baked daylight, so its surfaces are lit like
    // those without one.
    const bool baked = lightmap && lightmap->skyColor != Color::clear;
    const bool indoor = call.material->shader == Material::Shader::Indoor;
    // Indoor wins over baked: an indoor surface takes only the lamp colour from its lightmap.
    Light light = indoor  ? IndoorLight(lightmap)
                  : baked ? BakedLight(*lightmap, daylight)
                          : WorldLight(frame, daylight);
    // What has no baked light of its own stands in the lamplight of the ground beneath it.
    const Lightmap* ground = baked || indoor ? lightmap : frame.lamplight;
    if (!baked && !indoor && ground) light.lamps = Rgb(ground->lampColor);
    Set(program.lightDirection, light.direction);
    Set(program.lightColor, light.color);
    Set(program.ambientUp, light.up);
    Set(program.ambientSide, light.side);
    Set(program.ambientDown, light.down);
    Set(program.lampColor, light.lamps);
    Set(program.baked,
        Vec3{ground ? ground->groundLevel : 0, Lightmap::shadowRange, lightmap && lightmap->night ? 1.f : 0.f});
    if (!ground) return;
    // The scale must belong to the texture bound below: the call's own for its own lightmap, the
    // frame's for the lamplight of the ground.
    Set(program.lightmapScale, ground == lightmap ? call.lightmapScale : frame.lamplightScale);
    textures.Bind(ground->texture, LightmapUnit);
}

// Smears `source` into `small`, then lays that over `target` while `source` stays bound. GL cannot
// reliably sample a picture that is being drawn into, so `source` and `target` must be different.
// The view must have an effect.
void ViewPainter::DrawEffect(const Target& source, const Target& small, const Target& target) const {
    const Material& material = *view.effect->material;
    const auto drawPass = [&](Programs::Id id, const Target& onto) {
        onto.Bind();
        glUseProgram(programs[id].name);
        Set(programs[id].placement, material.GetMatrix("_CurrentToPreviousViewProjectionMatrix"));
        Set(programs[id].parameters, Vec4{material.GetFloat("_Distance")});
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    const auto bind = [](const Target& picture, TextureUnit unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D_ARRAY, picture.ColorTexture());
    };
    glBindVertexArray(0);
    textures.Bind(material.GetTexture("_MaskTex"), MaskUnit);
    bind(source, MainUnit);
    drawPass(Programs::Smear, small);
    bind(small, LightmapUnit);
    drawPass(Programs::LayOnSmear, target);
}

std::optional<Veil> FindVeil(const DrawList& overlay, Vec2 screenSize) {
    if (overlay.Batches().empty()) return std::nullopt;
    // Only the lowest batch can be laid on early. A later one would end up beneath batches that it
    // should cover.
    const DrawList::Batch& first = overlay.Batches().front();
    if (first.clip || !first.texture || first.indices.size() != 6) return std::nullopt;
    const Color32 color = overlay.Vertices()[first.indices.front()].color;
    for (std::uint32_t index : first.indices) {
        const DrawList::Vertex& corner = overlay.Vertices()[index];
        // The corner's place as a share of the screen. The tolerance of 1e-4 is about 0.19 pixels
        // on a width of 1920.
        const Vec2 share{corner.position.x / screenSize.x, corner.position.y / screenSize.y};
        const bool atScreenCorner =
            (share.x < 1e-4f || share.x > 1 - 1e-4f) && (share.y < 1e-4f || share.y > 1 - 1e-4f);
        // Texture coordinates equal to the share mean that the picture is stretched over the
        // screen exactly once.
        if (!atScreenCorner || Distance(corner.uv, share) > 1e-4f || corner.color != color) return std::nullopt;
    }
    // Two triangles with the same four corners cover the screen once, unless both are one half of it.
    const auto corners = std::minmax(
        {first.indices[0], first.indices[1], first.indices[2], first.indices[3], first.indices[4], first.indices[5]});
    // Relies on the four corners being numbered in a row. Indices 0 1 2 0 2 3 span 3 and pass; 0 1
    // 2 0 2 1 span 2, the same half twice, and fail.
    if (corners.second - corners.first != 3) return std::nullopt;
    return Veil{first.texture, color.ToColor()};
}

void ViewPainter::DrawSmoothed(const Target& world, const Veil* veil) const {
    glBindVertexArray(0);
    if (veil) {
        textures.Bind(veil->texture, LightmapUnit);
        SetBlend(Material::Blend::Opaque);
    }
    glActiveTexture(GL_TEXTURE0 + DepthUnit);
    glBindTexture(GL_TEXTURE_2D, world.DepthTexture());
    glActiveTexture(GL_TEXTURE0 + MainUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, world.ColorTexture());
    const auto drawPass = [&](Programs::Id plain, Programs::Id veiled) {
        const Program& program = programs[veil ? veiled : plain];
        glUseProgram(program.name);
        // The size of one texel of `world`, for stepping to its neighbours.
        Set(program.parameters,
            Vec4{1.f / static_cast<float>(world.Width()), 1.f / static_cast<float>(world.Height())});
        if (veil) Set(program.color, Vec4{veil->color.r, veil->color.g, veil->color.b, veil->color.a});
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // The first pass copies the picture and marks the few pixels to smooth in the depth buffer, and the second smooths
    // only those: a software renderer shades nothing that fails the depth test, though it runs all of a shader for a
    // pixel that it discards.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // The test stays on but lets everything pass, because GL writes no depth while the test is
    // disabled.
    glDepthFunc(GL_ALWAYS);
    drawPass(Programs::FindEdges, Programs::FindEdgesVeiled);
    // Keeps the marks of the first pass intact while the second compares its own depth with them.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_EQUAL);
    drawPass(Programs::SmoothEdges, Programs::SmoothEdgesVeiled);
    glDisable(GL_DEPTH_TEST);
}

void ViewPainter::DrawOverlay(Vec2 screenSize, std::size_t laidOn) const {
    if (view.overlay.Batches().size() <= laidOn) return;
    Geometry geometry;
    geometry.Upload(view.overlay);
    SetBlend(Material::Blend::Alpha);
    // Maps pixels to the range from -1 to 1: on a width of 1920, x = 960 lands on 0 and x = 1920
    // on 1.
    const Mat4 toScreen = Mat4::Placing({{-1, -1, 0}}, {2 / screenSize.x, 2 / screenSize.y, 1});
    std::uint32_t firstIndex = 0;
    // The batches left out are still in the uploaded buffer, so their indices must be stepped
    // over: after a veil of six, drawing starts at index 6.
    for (const DrawList::Batch& batch : view.overlay.Batches().first(laidOn)) {
        firstIndex += static_cast<std::uint32_t>(batch.indices.size());
    }
    for (const DrawList::Batch& batch : view.overlay.Batches().subspan(laidOn)) {
        const auto& clip = batch.clip;
        const Program& program =
            programs[clip && clip->cornerRadius > 0 ? Programs::RoundedOverlay : Programs::Overlay];
        glUseProgram(program.name);
        Set(program.viewProjection, toScreen);
        Switch(GL_SCISSOR_TEST, clip.has_value());
        if (clip) {
            const int left = RoundToInt(clip->min.x), bottom = RoundToInt(clip->min.y);
            // Both edges are rounded before the size is taken, so clips that share an edge meet
            // without a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11. GL rejects a negative
            // size, hence the floor of zero.
            glScissor(left, bottom, std::max(RoundToInt(clip->max.x) - left, 0),
                      std::max(RoundToInt(clip->max.y) - bottom, 0));
            const Vec2 centre = (clip->min + clip->max) / 2, half = clip->max - centre;
            Set(program.parameters, Vec4{centre.x, centre.y, half.x, half.y});
            // The corner radius travels in the first component of the colour.
            Set(program.color, Vec4{clip->cornerRadius});
        }
        textures.Bind(batch.texture, MainUnit);
        const auto indexCount = static_cast<std::uint32_t>(batch.indices.size());
        DrawRun(firstIndex, indexCount);
        firstIndex += indexCount;
    }
    // A scissor left on would also cut off the next glClear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace corvadine::gl
