#include "platform/scene/clock.h"

#include "platform/math/scalar.h"

namespace corvadine {
namespace {

/// After a longer hitch the game loses the time rather than chase it with ever more steps.
constexpr float longestFrameSeconds = 0.25f;

}  // namespace

void Clock::BeginFrame(float elapsedSeconds) {
    ++frameNumber;
    realTime += elapsedSeconds;
    frameDelta = std::min(elapsedSeconds, longestFrameSeconds);
    frameTime += frameDelta;
}

bool Clock::NextStep() {
    inStep = stepTime + Time::step <= frameTime;
    if (inStep) stepTime += Time::step;
    return inStep;
}

float Clock::StepFraction() const {
    return Clamp01(static_cast<float>(frameTime - stepTime) / Time::step);
}

namespace Time {

float Delta() {
    return Clock::Current().Delta();
}
float Now() {
    return static_cast<float>(PreciseNow());
}
double PreciseNow() {
    return Clock::Current().Now();
}
float Real() {
    return static_cast<float>(Clock::Current().Real());
}
std::int64_t Unix() {
    return static_cast<std::int64_t>(Clock::Current().Unix());
}
int FrameNumber() {
    return Clock::Current().FrameNumber();
}
bool InStep() {
    return Clock::Current().InStep();
}

}  // namespace Time
}  // namespace corvadine
