#pragma once

#include <vector>

#include "platform/math/bounds.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Solid boxes that stand on the ground, such as buildings. While it is live, what they hide is not drawn.
class Occluders final : public Component {
public:
    /// In the world.
    std::vector<Bounds> boxes;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvadine
