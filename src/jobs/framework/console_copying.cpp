/*
 * Picks a screen's first scrolling pause from a random stream made from its position.
 */
#include "jobs/framework/console_copying.h"

#include "platform/math/random.h"

namespace corvadine {

void ConsoleCopying::Start() {
    interval = RandomStreamAt("consoles", position()).Range(copySpeed.x, copySpeed.y);
}

}  // namespace corvadine
