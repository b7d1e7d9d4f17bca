#pragma once

#include "platform/render/mesh.h"

namespace corvadine::content {

/// The sky all round the lobby's set, and towers to its west. Its colours need no light.
MeshPtr DuskSkylineMesh();

// A character stands on the origin of these two, and is seen along z.
MeshPtr PoliceYardMesh();
MeshPtr HideoutMesh();

}  // namespace corvadine::content
