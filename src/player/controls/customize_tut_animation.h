#pragma once

#include "platform/ui/ui_rect.h"

namespace corvadine {

/// Sweeps a hand from side to side, to show that controls can be dragged.
class CustomizeTutAnimation final : public UiComponent {
public:
    static constexpr Vec2 leftEnd{32, -100};
    static constexpr Vec2 rightEnd{143, -100};

    float speed = 1;

private:
    void Update() override {
        constexpr float turnLeftAt = 140, turnRightAt = 34;
        const Vec2 position = Lerp(rect().AnchoredPosition(), toPosition, Time::Delta() * speed);
        rect().SetAnchoredPosition(position);
        if (position.x >= turnLeftAt) toPosition = leftEnd;
        if (position.x <= turnRightAt) toPosition = rightEnd;
    }

    Vec2 toPosition = rightEnd;
};

}  // namespace corvadine
