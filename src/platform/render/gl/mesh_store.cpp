#include "platform/render/gl/mesh_store.h"

#include <cstddef>

namespace corvadine::gl {
namespace {

/// As shader_sources.cpp declares them.
enum Attribute { Position, Normal, Uv, Tint, SurfaceBytes };

constexpr int framesKeptUnseen = 600;

template <class VertexType>
void Describe(Attribute attribute, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(VertexType),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

void Geometry::UploadBuffers(std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> triangles,
                             GLenum usage) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertexBytes), vertexBytes.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), usage);
}

void Geometry::Upload(const Mesh& mesh, GLenum usage) {
    UploadBuffers(std::as_bytes(std::span(mesh.vertices)), mesh.indices, usage);
    Describe<Vertex>(Position, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(Normal, 3, GL_FLOAT, offsetof(Vertex, normal));
    Describe<Vertex>(Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Describe<Vertex>(SurfaceBytes, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, surface));
}

void Geometry::Upload(const DrawList& list) {
    using Flat = DrawList::Vertex;
    std::vector<std::uint32_t> joined;
    for (const DrawList::Batch& batch : list.Batches())
        joined.insert(joined.end(), batch.indices.begin(), batch.indices.end());
    UploadBuffers(std::as_bytes(list.Vertices()), joined, GL_STREAM_DRAW);
    Describe<Flat>(Position, 2, GL_FLOAT, offsetof(Flat, position));
    Describe<Flat>(Uv, 2, GL_FLOAT, offsetof(Flat, uv));
    Describe<Flat>(Tint, 4, GL_UNSIGNED_BYTE, offsetof(Flat, color));
}

void MeshStore::Bind(const MeshPtr& mesh) {
    Entry& entry = entries[mesh.get()];
    entry.lastFrame = frame;
    // A new mesh may have taken the address of one that is gone.
    if (entry.source.expired()) {
        entry.source = mesh;
        entry.geometry.Upload(*mesh, GL_STATIC_DRAW);
    } else {
        entry.geometry.Bind();
    }
}

void MeshStore::Sweep(int frameNumber) {
    frame = frameNumber;
    std::erase_if(entries, [this](const auto& item) {
        return item.second.source.expired() || frame - item.second.lastFrame > framesKeptUnseen;
    });
}

}  // namespace corvadine::gl
