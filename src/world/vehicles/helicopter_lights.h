#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace corvadine {

class LensFlare;

/// Flashes a beacon, the dimmer the further the player is from it.
class HelicopterLights final : public Component {
public:
    Ref<LensFlare> lensFlare;
    /// Seconds.
    float lightsOnTime = 0.3f;
    float lightsOffTime = 0.7f;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(lensFlare, "lensFlare"); }
    void Start() override;
    void StepUpdate() override;

    /// Seconds since it last went on or off.
    float currentTime = 0;
    Color originalColor;
};

}  // namespace corvadine
