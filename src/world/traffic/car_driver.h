#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class CarAI;

/// What the drivers of an AI car share. They start disabled, and the hub enables one at a time.
///
/// They brake by adding to the body's drag, never with the foot brake. Settings are in the car's own unit of speed, and
/// all other speeds on the squared scale of `CarController::CurrentSpeed`.
class CarDriver : public Component {
public:
    Ref<CarAI> carAI;
    /// How far it opens the throttle.
    float aggressiveness = 1;
    /// It looks 60 m ahead for each unit of this.
    float vigilance = 0.5f;
    float maxSpeed = 90;
    float corneringSpeed = 30;

protected:
    /// What the driver does with the car in one physics step.
    struct Controls {
        float steer = 0;
        float accel = 0;
        float reversing = 0;
        float handbrake = 0;
    };

    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override;

    float CurrentSpeed() const;
    /// A speed in the car's own unit on the scale of CurrentSpeed().
    float Scaled(float speed) const;
    float SteerTowards(Vec3 point) const;
    /// Works the controls and the brake.
    void Apply(const Controls& controls) const;

    /// Drag on top of the car's own. It carries over from step to step.
    float brake = 0;

private:
    float initialDrag = 0;
};

}  // namespace corvadine
