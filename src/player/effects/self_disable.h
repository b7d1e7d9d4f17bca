#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// A pooled effect that shows itself for a while, then frees itself by going inactive.
class SelfDisable final : public Component {
public:
    void Spawn(Vec3 pos, float liveTime);

private:
    void Start() override;
    Routine HideAfter(float seconds);

    RoutineHandle pendingHide;
};

}  // namespace corvadine
