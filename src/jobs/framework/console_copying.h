#pragma once

#include "jobs/framework/console_screen.h"

namespace corvadine {

/// The servers room's screen after the break-in. Its list of files scrolls while the component is enabled.
class ConsoleCopying final : public ConsoleScreen {
public:
    /// The shortest and longest pause between two lines, in seconds.
    Vec2 copySpeed;
    float codeOffsetStep = 0.03f;

private:
    void Start() override;
    void Update() override { ScrollCode(copySpeed, codeOffsetStep); }
};

}  // namespace corvadine
