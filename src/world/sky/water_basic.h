#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace corvadine {

class Material;

/// Moves the waves of a water surface while the player is near, and lets a large one rise and fall.
class WaterBasic final : public Component {
public:
    /// The surface's shared material, with "WaveSpeed" and "_WaveScale".
    std::shared_ptr<Material> mat;
    /// The most metres that a large water rises or falls in a frame.
    float moveSpeed = 0.01f;
    /// A pond or a fountain.
    bool smallWater = false;
    /// How far a large water reaches from its parent, in metres. The player's distance counts from there on.
    float radius = 0;

private:
    void Validate(Wiring& wiring) const override;
    void Update() override;

    bool IsPlayerInRange() const;

    bool playerInRange = false;
};

}  // namespace corvadine
