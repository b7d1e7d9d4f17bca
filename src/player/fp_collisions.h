#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class PlayerController;

/// Tells the controller which vehicles and doors the player on foot is standing at.
class FP_Collisions final : public Component {
public:
    Ref<PlayerController> playerController;

private:
    void Validate(Wiring& wiring) const override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace corvadine
