#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// Removes its object after a while.
class SelfDestroy final : public Component {
public:
    /// Seconds from its start; 0 for never.
    float liveTime = 0;

    void StartBomb(float time) { Destroy(object(), time); }

private:
    void Start() override {
        if (liveTime != 0) StartBomb(liveTime);
    }
};

}  // namespace corvadine
