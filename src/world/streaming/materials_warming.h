#pragma once

#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace corvadine {

/// Keeps the things under it on show for a scene's first moments, so that the driver has met their materials before
/// the player does.
class MaterialsWarming final : public Component {
    void Update() override {
        time -= Time::Delta();
        if (time >= 0) return;
        object().SetActive(false);
        object().SetParent(nullptr);
    }

    /// Seconds left.
    float time = 2;
};

}  // namespace corvadine
