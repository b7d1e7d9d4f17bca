#pragma once

#include <functional>

#include "content/kit/materials.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/portrait.h"

namespace corvadine::content {

/// Makes a child that shows a mesh.
MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material = SolidMaterial(),
                       Pose local = {});

/// Makes a child that darkens the ground: a patch of an (x, z) size in metres, `groundY` up from the parent's origin.
MeshRenderer& AddBlobShadow(Object& parent, Vec2 size, float groundY = 0);

/// A picture of a mesh on a clear background, seen along a direction and filling the frame: an icon. Nothing is built
/// or drawn until the texture is first shown. For a whole set, give `Texture` a `Portrait` of your own.
TexturePtr MeshPortrait(int width, int height, Vec3 direction, std::function<MeshPtr()> model);

}  // namespace corvadine::content
