#pragma once

#include <span>
#include <vector>

#include "platform/render/frame.h"

namespace corvadine {

/// Takes what renderers submit for one view, and turns it into few draw calls in a good order.
class DrawQueue {
public:
    /// `pixelsPerMetre` is the size on the screen of a metre one metre away, which chooses the stand-ins of meshes.
    DrawQueue(View& view, Pose eye, bool frontToBack, float pixelsPerMetre)
        : view(view), eye(eye), frontToBack(frontToBack), pixelsPerMetre(pixelsPerMetre) {}

    const Pose& Eye() const { return eye; }

    void AddSkybox(const Material& skybox);
    /// Says how everything that is added until the next call is drawn.
    void Begin(const Material& material, const Bounds& bounds, const Lightmap* lightmap, Vec4 lightmapScale);

    /// A small mesh is gathered with the others of its material; a large one gets a draw call of its own.
    void AddMesh(const MeshPtr& mesh, const Mat4& placement);
    /// `bones` take a vertex from the mesh into the world, where it lies within `bounds`.
    void AddSkin(const Mesh& mesh, std::span<const Mat4> bones, const Bounds& bounds);
    /// From the bottom left corner up and round, in the world; it shows the whole texture.
    void AddQuad(const Vec3 (&corners)[4], Color32 leftColor, Color32 rightColor);
    /// A quad that faces the camera, turned by `degrees`.
    void AddBillboard(Vec3 centre, float size, float degrees, Color32 color);

    /// Sorts, and writes the view's draw calls.
    void Finish();

private:
    struct Item {
        DrawCall call;
        /// Sorted by, in this order.
        int stage;
        int queue;
        float rank;
    };

    Item& Gathering();
    void GatherIndices(const Mesh& mesh, bool mirrored);
    /// The largest error, in a mesh's units, that is too small to see on a mesh within `radius` of `centre`, drawn
    /// `scale` times its size.
    float Tolerance(Vec3 centre, float radius, float scale) const;

    View& view;
    Pose eye;
    bool frontToBack;
    float pixelsPerMetre;
    Item current{};
    bool gathering = false;
    std::vector<Item> items;
    /// The gathered triangles, in the order of their arrival.
    std::vector<std::uint32_t> indices;
};

}  // namespace corvadine
