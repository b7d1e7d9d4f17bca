#include "player/controls/finger_drag.h"

#include "platform/scene/time.h"

namespace corvadine {

void FingerDrag::Update() {
    touchInput = Time::Delta() > 0 ? sinceLastFrame / Time::Delta() : Vec2{};
    sinceLastFrame = {};
}

Vec2 FingerDrag::Distance() const {
    return touchInput * Time::Delta();
}

}  // namespace corvadine
