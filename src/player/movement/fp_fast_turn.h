#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace corvadine {

class Button;

/// Whirls the body round at the press of a button, or of Q or E.
class FP_FastTurn final : public Component {
public:
    /// Hundreds of degrees a second.
    float turnSpeed = 5.5f;
    float turnAngle = 180;
    /// Either may be left out.
    Ref<Button> leftTurn;
    Ref<Button> rightTurn;

private:
    void Start() override;
    void Update() override;
    void TurnBy(float degrees);

    /// Set while a turn is under way.
    std::optional<Quat> targetRotation;
};

}  // namespace corvadine
