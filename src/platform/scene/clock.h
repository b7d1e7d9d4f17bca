#pragma once

#include <cstdint>

#include "platform/base/service.h"
#include "platform/scene/time.h"

namespace corvadine {

/// The state behind Time. It knows only what the host tells it, so tests can run it as fast as they like.
class Clock : public Service<Clock> {
public:
    explicit Clock(double unixTimeAtStart) : unixTimeAtStart(unixTimeAtStart) {}

    void BeginFrame(float elapsedSeconds);
    /// Enters the next physics step if one is due. Call until it returns false, which leaves the steps.
    bool NextStep();
    /// How far the frame lies past the last step, 0..1.
    float StepFraction() const;

    float Delta() const { return inStep ? Time::step : frameDelta; }
    double Now() const { return inStep ? stepTime : frameTime; }
    double Real() const { return realTime; }
    double Unix() const { return unixTimeAtStart + realTime; }
    int FrameNumber() const { return frameNumber; }
    bool InStep() const { return inStep; }

private:
    double unixTimeAtStart;
    double realTime = 0;
    double frameTime = 0;
    double stepTime = 0;
    float frameDelta = 0;
    int frameNumber = 0;
    bool inStep = false;
};

}  // namespace corvadine
