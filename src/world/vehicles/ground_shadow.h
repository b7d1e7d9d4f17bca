#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// Keeps the shadow on its object lying on whatever is below its parent, by which a pilot judges his landing.
class GroundShadow final : public Component {
private:
    void LateUpdate() override;
};

}  // namespace corvadine
