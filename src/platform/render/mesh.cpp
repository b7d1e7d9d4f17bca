#include "platform/render/mesh.h"

namespace corvadine {

MeshPtr ShareMesh(Mesh mesh) {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.bounds = Bounds::Empty();
    for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace corvadine
