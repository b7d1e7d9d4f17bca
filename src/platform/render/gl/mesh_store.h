#pragma once

#include <span>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/handle.h"
#include "platform/render/mesh.h"

namespace corvadine::gl {

/// Triangles in the driver's memory.
class Geometry {
public:
    /// Each of these leaves the geometry bound.
    void Upload(const Mesh& mesh, GLenum usage);
    /// The indices of the list's batches follow one another.
    void Upload(const DrawList& list);
    void Bind() const { glBindVertexArray(layout); }

private:
    void UploadBuffers(std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> triangles, GLenum usage);

    VertexArrayHandle layout;
    BufferHandle vertices;
    BufferHandle indices;
};

/// The driver's copies of the meshes that have been drawn lately.
class MeshStore {
public:
    void Bind(const MeshPtr& mesh);
    /// Once a frame: frees the copies of meshes that are gone or have long been out of sight.
    void Sweep(int frameNumber);

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        Geometry geometry;
        int lastFrame = 0;
    };

    std::unordered_map<const Mesh*, Entry> entries;
    int frame = 0;
};

}  // namespace corvadine::gl
