/*
 * Keeps a frame's finger steps as a speed: 30 pixels in a 0.02 s frame become 1500 a second, and
 * 30 again when read.
 */
#include "player/controls/finger_drag.h"

#include <utility>

#include "platform/scene/time.h"

namespace corvadine {

void FingerDrag::Add(Vec2 pixels) {
    if (std::exchange(frame, Time::FrameNumber()) != Time::FrameNumber()) touchInput = {};
    if (Time::Delta() > 0) touchInput += pixels / Time::Delta();
}

Vec2 FingerDrag::Distance() const {
    return frame == Time::FrameNumber() ? touchInput * Time::Delta() : Vec2{};
}

}  // namespace corvadine
