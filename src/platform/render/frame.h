#pragma once

#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh.h"

namespace corvadine {

/// One mesh, or one run of a view's gathered triangles, with everything that the device needs to draw it.
struct DrawCall {
    /// Empty for a run of `View::gathered`.
    MeshPtr mesh;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Mat4 placement;
    const Material* material = nullptr;
    const Lightmap* lightmap = nullptr;
    Vec4 lightmapScale;
};

/// What an image effect does to a finished view: pass 0 of the material makes a copy that is `downscale` times
/// smaller, and pass 1, which gets that copy as "_BlurTex", draws the view anew.
struct EffectPasses {
    MaterialPtr material;
    int downscale = 1;
};

/// What one camera sees, in drawing order.
struct View {
    Mat4 worldToCamera;
    Mat4 projection;
    Vec3 eye;
    std::optional<Color> clearColor;

    std::vector<DrawCall> calls;
    /// Small meshes, skins and particles, already moved into world space so that they share draw calls.
    Mesh gathered;
    std::optional<EffectPasses> effect;
    DrawList overlay;
};

struct DrawStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// A whole picture, described without any graphics library. It points into the scene, so it is drawn at once.
struct Frame {
    /// The game's frame number.
    int number = 0;
    const Lighting* lighting = nullptr;
    Vec3 towardsSun{0, 1, 0};
    bool smoothEdges = true;
    bool sunGlints = true;
    std::vector<View> views;
    /// Those of all live renderers, in view or not, so that they are painted before they are needed.
    std::vector<TexturePtr> lightmapTextures;
    /// Where the lamps of `Lighting::lamplight` shine on the ground, with its scale-offset; null for nowhere.
    const Lightmap* lamplight = nullptr;
    Vec4 lamplightScale;

    DrawStatistics Statistics() const;
};

}  // namespace corvadine
