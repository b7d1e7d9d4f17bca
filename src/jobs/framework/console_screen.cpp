/*
 * Animates a screen by shifting its material's texture offset whenever a timer of summed frame
 * times runs out.
 */
#include "jobs/framework/console_screen.h"

#include "platform/math/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"

namespace corvadine {

void ConsoleScreen::ScrollCode(Vec2 intervals, float step) {
    if (!IsDue(interval)) return;
    ShowFrame({0, codeOffset});
    interval = Random("console screens").Range(intervals.x, intervals.y);
    codeOffset -= step;
    // With a step of 0.03 the offset reaches -0.99, and the next value, -1.02, wraps to 0.
    if (codeOffset <= -1) codeOffset = 0;
}

bool ConsoleScreen::IsDue(float seconds) {
    time += Time::Delta();
    if (time < seconds) return false;
    time = 0;
    return true;
}

void ConsoleScreen::ShowFrame(Vec2 textureOffset) {
    renderer->OwnMaterial()->textureOffset = textureOffset;
}

}  // namespace corvadine
