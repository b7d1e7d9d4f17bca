#pragma once

#include "content/plan/sites.h"
#include "platform/render/mesh.h"

namespace corvadine {
class MeshRenderer;
class Object;
}  // namespace corvadine

namespace corvadine::content {

/// A site's part of its block, while its doors and props are being put in.
struct Premises {
    const plan::Site& site;
    Object& root;

    /// A new object, at a world pose, that is the site's element of this id.
    Object& AddElement(int elementId, std::string name, Pose pose) const;
    /// Makes an existing object that element.
    Object& MakeElement(int elementId, Object& object) const;
};

/// Shows a mesh on the object itself, lit as indoors and only from near by.
MeshRenderer& ShowIndoors(Object& object, MeshPtr mesh);
/// The same for a see-through mesh.
MeshRenderer& ShowGlass(Object& object, MeshPtr mesh);

/// The frame in which a fixture is modelled: its front is towards -z.
Pose ModelPose(const plan::Fixture& fixture);

}  // namespace corvadine::content
