/*
 * Keeps one target rotation and turns the body towards it a little each frame; a press sets the
 * target, and arriving clears it.
 */
#include "player/movement/fp_fast_turn.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"

namespace corvadine {

void FP_FastTurn::Start() {
    if (leftTurn) leftTurn->clicked.Connect(*this, [this] { TurnBy(turnAngle); });
    if (rightTurn) rightTurn->clicked.Connect(*this, [this] { TurnBy(-turnAngle); });
}

void FP_FastTurn::Update() {
    if (Input::WasPressed(Key::Q)) TurnBy(turnAngle);
    if (Input::WasPressed(Key::E)) TurnBy(-turnAngle);
    if (!targetRotation) return;

    // At 5.5 this is 550 degrees a second, so a half turn takes about a third of a second.
    transform().SetRotation(RotateTowards(transform().Rotation(), *targetRotation, turnSpeed * 100 * Time::Delta()));
    if (transform().Rotation() == *targetRotation) targetRotation.reset();
}

void FP_FastTurn::TurnBy(float degrees) {
    // Measured from where the body faces now, so a press in mid-turn replaces the old target
    // instead of adding to it.
    targetRotation = Quat::AngleAxis(degrees, transform().Up()) * transform().Rotation();
}

}  // namespace corvadine
