#pragma once

#include "jobs/framework/console_screen.h"

namespace corvadine {

/// The servers room's screen before the break-in: a blinking cursor, or racing code while it is being hacked.
class ConsoleHacking final : public ConsoleScreen {
public:
    bool hacking = false;
    /// The shortest and longest pause between two lines, in seconds.
    Vec2 hackingSpeed;
    float hackingOffsetValue = 0.03f;

private:
    void Start() override;
    void Update() override;

    int idleStep = 0;
};

}  // namespace corvadine
