#include "platform/render/mesh.h"

#include <meshoptimizer.h>

namespace corvadine {
namespace {

/// Fewer triangles than this are not worth a stand-in.
constexpr std::size_t leastSimplifiedTriangles = 200;
/// Each stand-in aims at this share of the triangles of the one before, and is kept only if it has at most
/// `leastSaving` of them.
constexpr float targetShare = 0.5f;
constexpr float leastSaving = 0.8f;
constexpr int mostStandIns = 3;
/// A share of the mesh's size beyond which a stand-in would look wrong however far away.
constexpr float largestRelativeError = 0.08f;

/// Keeps the vertices that `indices` use, in the order of their first use, and renumbers them.
Mesh Compacted(const Mesh& full, std::vector<std::uint32_t> indices) {
    std::vector<unsigned> remap(full.vertices.size());
    const std::size_t kept =
        meshopt_optimizeVertexFetchRemap(remap.data(), indices.data(), indices.size(), full.vertices.size());
    Mesh mesh{.vertices = std::vector<Vertex>(kept), .indices = std::move(indices), .bounds = full.bounds};
    meshopt_remapVertexBuffer(mesh.vertices.data(), full.vertices.data(), full.vertices.size(), sizeof(Vertex),
                              remap.data());
    if (!full.weights.empty()) {
        mesh.weights.resize(kept);
        meshopt_remapVertexBuffer(mesh.weights.data(), full.weights.data(), full.weights.size(), sizeof(BoneWeight),
                                  remap.data());
    }
    meshopt_remapIndexBuffer(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), remap.data());
    return mesh;
}

std::vector<MeshDetail> StandInsFor(const Mesh& full) {
    std::vector<MeshDetail> standIns;
    // A skin is moved vertex by vertex on this thread in every frame, so its stand-ins save twice. Those of the still
    // models, most of them unique to one block and already low in triangles, would cost more memory than they save.
    if (full.weights.empty() || full.indices.size() < leastSimplifiedTriangles * 3) return standIns;
    const float* positions = &full.vertices.front().position.x;
    const float scale = meshopt_simplifyScale(positions, full.vertices.size(), sizeof(Vertex));
    std::size_t lastCount = full.indices.size();
    for (int level = 0; level < mostStandIns; ++level) {
        const auto target = static_cast<std::size_t>(static_cast<float>(lastCount) * targetShare) / 3 * 3;
        std::vector<std::uint32_t> indices(full.indices.size());
        float relativeError = 0;
        indices.resize(meshopt_simplify(indices.data(), full.indices.data(), full.indices.size(), positions,
                                        full.vertices.size(), sizeof(Vertex), target, largestRelativeError, 0,
                                        &relativeError));
        if (indices.empty() || static_cast<float>(indices.size()) > static_cast<float>(lastCount) * leastSaving) break;
        lastCount = indices.size();
        meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), full.vertices.size());
        standIns.push_back({std::make_shared<const Mesh>(Compacted(full, std::move(indices))), relativeError * scale});
    }
    return standIns;
}

}  // namespace

MeshPtr ShareMesh(Mesh mesh) {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.bounds = Bounds::Empty();
    for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
    mesh.coarser = StandInsFor(mesh);
    return std::make_shared<const Mesh>(std::move(mesh));
}

const MeshPtr& CoarsestWithin(const MeshPtr& mesh, float tolerance) {
    const MeshPtr* chosen = &mesh;
    for (const MeshDetail& standIn : mesh->coarser) {
        if (standIn.error > tolerance) break;
        chosen = &standIn.mesh;
    }
    return *chosen;
}

const Mesh& CoarsestWithin(const Mesh& mesh, float tolerance) {
    const Mesh* chosen = &mesh;
    for (const MeshDetail& standIn : mesh.coarser) {
        if (standIn.error > tolerance) break;
        chosen = standIn.mesh.get();
    }
    return *chosen;
}

}  // namespace corvadine
