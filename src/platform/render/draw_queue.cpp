#include "platform/render/draw_queue.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace corvadine {
namespace {

/// Up to this size, moving a mesh's vertices here costs less than a draw call does.
constexpr std::size_t mostGatheredVertices = 400;
/// A stand-in may differ from the full mesh by this much on the screen.
constexpr float tolerablePixels = 0.75f;

/// The sky comes after the solid world, so that it is only shaded where it shows.
enum Stage { solidStage, skyStage, blendedStage };

constexpr int skyboxQueue = 0;

/// A cube around the eye: the sky's shaders only need a direction.
const MeshPtr& SkyboxMesh() {
    static const MeshPtr cube = [] {
        Mesh mesh;
        for (int i = 0; i < 8; ++i)
            mesh.vertices.push_back({{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f}});
        mesh.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 2, 6, 0, 6, 4,
                        1, 5, 7, 1, 7, 3, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6};
        return ShareMesh(std::move(mesh));
    }();
    return cube;
}

bool SharesDrawCall(const DrawCall& a, const DrawCall& b) {
    return !a.mesh && !b.mesh && a.material == b.material && a.lightmap == b.lightmap &&
           (!a.lightmap || a.lightmapScale == b.lightmapScale);
}

}  // namespace

void DrawQueue::AddSkybox(const Material& skybox) {
    const auto indexCount = static_cast<std::uint32_t>(SkyboxMesh()->indices.size());
    items.push_back({{.mesh = SkyboxMesh(), .indexCount = indexCount, .material = &skybox}, skyStage, skyboxQueue, 0});
}

void DrawQueue::Begin(const Material& material, const Bounds& bounds, const Lightmap* lightmap, Vec4 lightmapScale) {
    gathering = false;
    // Baked light means nothing to what is unlit, and would only keep it from sharing a draw call.
    if (material.shader == Material::Shader::Unlit) lightmap = nullptr;
    current = {{.material = &material, .lightmap = lightmap, .lightmapScale = lightmapScale},
               solidStage,
               material.renderQueue,
               0};
    if (material.atInfinity) {
        current.stage = skyStage;
        current.rank = -SqrLength(bounds.Size());
    } else if (material.renderQueue >= Material::decalQueue) {
        current.stage = blendedStage;
        // Decals need no order, which lets all of one material share a draw call.
        if (material.renderQueue >= Material::transparentQueue)
            current.rank = -SqrDistance(eye.position, bounds.Center());
    } else if (frontToBack) {
        current.rank = SqrDistance(eye.position, bounds.ClosestPoint(eye.position));
    }
}

DrawQueue::Item& DrawQueue::Gathering() {
    if (!std::exchange(gathering, true)) {
        Item& item = items.emplace_back(current);
        item.call.firstIndex = static_cast<std::uint32_t>(indices.size());
        if (item.stage == solidStage) item.rank = 0;
    }
    return items.back();
}

void DrawQueue::GatherIndices(const Mesh& mesh, bool mirrored) {
    Gathering().call.indexCount += static_cast<std::uint32_t>(mesh.indices.size());
    const auto firstVertex = static_cast<std::uint32_t>(view.gathered.vertices.size());
    const auto added = indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
    for (auto index = added; index != indices.end(); ++index) *index += firstVertex;
    if (mirrored) std::reverse(added, indices.end());
}

float DrawQueue::Tolerance(Vec3 centre, float radius, float scale) const {
    const float distance = std::max(Distance(eye.position, centre) - radius, 0.f);
    return tolerablePixels * distance / (pixelsPerMetre * scale);
}

void DrawQueue::AddMesh(const MeshPtr& full, const Mat4& placement) {
    if (full->indices.empty()) return;
    const float scale = std::max({Length(placement.Direction(Vec3::right)), Length(placement.Direction(Vec3::up)),
                                  Length(placement.Direction(Vec3::forward))});
    // The sky is drawn around the eye, however far away its model stands.
    const MeshPtr& mesh = full->coarser.empty() || current.stage == skyStage
                              ? full
                              : CoarsestWithin(full, Tolerance(placement.Point(full->bounds.Center()),
                                                               Length(full->bounds.Extents()) * scale, scale));
    if (mesh->vertices.size() > mostGatheredVertices || current.stage == skyStage) {
        gathering = false;
        DrawCall& call = items.emplace_back(current).call;
        call.mesh = mesh;
        call.indexCount = static_cast<std::uint32_t>(mesh->indices.size());
        call.placement = placement;
        return;
    }
    GatherIndices(*mesh, placement.Mirrors());
    std::vector<Vertex>& vertices = view.gathered.vertices;
    for (auto vertex = vertices.insert(vertices.end(), mesh->vertices.begin(), mesh->vertices.end());
         vertex != vertices.end(); ++vertex) {
        vertex->position = placement.Point(vertex->position);
        vertex->normal = placement.Direction(vertex->normal);
    }
}

void DrawQueue::AddSkin(const Mesh& full, std::span<const Mat4> bones, const Bounds& bounds) {
    const Mesh& mesh =
        full.coarser.empty() ? full : CoarsestWithin(full, Tolerance(bounds.Center(), Length(bounds.Extents()), 1));
    GatherIndices(mesh, false);
    std::vector<Vertex>& vertices = view.gathered.vertices;
    auto vertex = vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (const BoneWeight& weight : mesh.weights) {
        const Vec3 position = vertex->position, normal = vertex->normal;
        vertex->position = bones[weight.boneA].Point(position);
        vertex->normal = bones[weight.boneA].Direction(normal);
        if (weight.weightB > 0) {
            vertex->position = LerpUnclamped(vertex->position, bones[weight.boneB].Point(position), weight.weightB);
            vertex->normal = LerpUnclamped(vertex->normal, bones[weight.boneB].Direction(normal), weight.weightB);
        }
        ++vertex;
    }
}

void DrawQueue::AddQuad(const Vec3 (&corners)[4], Color32 leftColor, Color32 rightColor) {
    static const Mesh quad{.indices = {0, 1, 2, 0, 2, 3}};
    constexpr Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    GatherIndices(quad, false);
    for (int i = 0; i < 4; ++i)
        view.gathered.vertices.push_back({corners[i], Vec3::up, uvs[i], i < 2 ? leftColor : rightColor});
}

void DrawQueue::AddBillboard(Vec3 centre, float size, float degrees, Color32 color) {
    const float cosine = std::cos(Radians(degrees)) * size / 2, sine = std::sin(Radians(degrees)) * size / 2;
    const Vec3 right = eye.rotation * Vec3{cosine, sine, 0}, up = eye.rotation * Vec3{-sine, cosine, 0};
    AddQuad({centre - right - up, centre - right + up, centre + right + up, centre + right - up}, color, color);
}

void DrawQueue::Finish() {
    // Of the solid things in a queue, the gathered ones go last. They are many small triangles, people among them,
    // which keep the drawing thread busy while the renderer's workers fill the large faces handed over before them.
    std::ranges::sort(items, {}, [](const Item& item) {
        const bool gatheredSolid = item.stage == solidStage && !item.call.mesh;
        return std::tuple(item.stage, item.queue, gatheredSolid, item.rank, item.call.material, item.call.lightmap,
                          item.call.firstIndex);
    });
    std::vector<std::uint32_t>& sorted = view.gathered.indices;
    sorted.reserve(indices.size());
    for (Item& item : items) {
        DrawCall& call = item.call;
        if (!call.mesh) {
            const auto run = indices.begin() + call.firstIndex;
            call.firstIndex = static_cast<std::uint32_t>(sorted.size());
            sorted.insert(sorted.end(), run, run + call.indexCount);
        }
        if (!view.calls.empty() && SharesDrawCall(view.calls.back(), call)) {
            view.calls.back().indexCount += call.indexCount;
        } else {
            view.calls.push_back(std::move(call));
        }
    }
}

}  // namespace corvadine
