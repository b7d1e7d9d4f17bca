#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// Makes the camera of its object see equally far to the sides on a screen of any shape.
class FixedFOV final : public Component {
public:
    /// Degrees.
    float horizontalFOV = 100;

    static float calcVertivalFOV(float horizontalDegrees, float aspect);

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void Update() override;
    void Fit() const;
};

}  // namespace corvadine
