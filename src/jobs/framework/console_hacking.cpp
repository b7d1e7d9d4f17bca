/*
 * Shows either a two-frame blink or scrolling code, as the `hacking` flag says at each update.
 */
#include "jobs/framework/console_hacking.h"

#include "platform/math/random.h"

namespace corvadine {

namespace {

constexpr float blinkSeconds = 0.75f;
constexpr Vec2 cursorFrames[] = {{0.5f, 0.5f}, {0.5f, 0}};

}  // namespace

void ConsoleHacking::Start() {
    interval = RandomStreamAt("consoles", position()).Range(0.1f, 0.3f);
}

void ConsoleHacking::Update() {
    if (hacking) {
        ScrollCode(hackingSpeed, hackingOffsetValue);
    } else if (IsDue(blinkSeconds)) {
        ShowFrame(cursorFrames[idleStep]);
        // Alternates between 0 and 1, the two indexes of cursorFrames.
        idleStep = 1 - idleStep;
    }
}

}  // namespace corvadine
