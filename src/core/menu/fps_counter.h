#pragma once

#include <array>
#include <span>

#include "platform/scene/component.h"

namespace corvadine {

/// Measures the frame rate for twenty seconds, as five averages of ten samples each.
class FPSCounter final : public Component {
public:
    static constexpr float fpsMeasurePeriod = 0.4f;

    void StartDeviceCheck();
    bool IsFinished() const { return finished; }
    /// How many averages there are so far.
    int ChecksDone() const;
    /// Frames a second; 0 without any average.
    float GetResult() const { return Average(avgLog); }

private:
    void Update() override;

    /// Of the entries that are not zero.
    static float Average(std::span<const float> list);
    void Record(float fps);

    /// The frames of this period, and the real time at which it ends.
    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0;
    bool started = false;
    bool finished = false;
    int currentFPSLogIndex = 0;
    int currentAVGLogIndex = 0;
    std::array<float, 10> fpsLog{};
    std::array<float, 5> avgLog{};
};

}  // namespace corvadine
