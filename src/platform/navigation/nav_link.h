#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// A two-way passage between two points of the navigation mesh that are not otherwise joined, such as the sides of a
/// door. Paths use it while the component is live; SetEnabled switches it. Set its fields before that.
class NavLink final : public Component {
public:
    /// In the world, each within 1 m of the mesh and less than 32 m from the other as seen from above.
    Vec3 start;
    Vec3 end;
    /// Paths that are barred from this area do not take the link.
    int area = 0;

private:
    friend class NavAgent;

    void OnEnable() override;
    void OnDisable() override;

    unsigned id = 0;
};

}  // namespace corvadine
