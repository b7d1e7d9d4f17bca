#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// The sun, which shines along its object's z axis. Its height decides the colour of the daylight (see daylight.h).
/// A world without one has a steady afternoon sun.
class SunLight final : public Component {
private:
    void OnEnable() override;
};

}  // namespace corvadine
