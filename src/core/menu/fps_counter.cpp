/*
 * Update counts frames and turns each period into a sample, and Record gathers full sets of
 * samples into averages until avgLog is full. Nothing is counted before StartDeviceCheck or after
 * the last average.
 */
#include "core/menu/fps_counter.h"

#include <numeric>

#include "platform/base/lists.h"

namespace corvadine {
namespace {

int CountFilled(std::span<const float> list) {
    return static_cast<int>(std::ranges::count_if(list, [](float entry) { return entry > 0; }));
}

}  // namespace

void FPSCounter::StartDeviceCheck() {
    currentFPSLogIndex = currentAVGLogIndex = m_FpsAccumulator = 0;
    m_FpsNextPeriod = Time::Real() + fpsMeasurePeriod;
    started = true;
    finished = false;
    SetEnabled(true);
}

int FPSCounter::ChecksDone() const {
    return CountFilled(avgLog);
}

float FPSCounter::Average(std::span<const float> list) {
    // A list without filled entries is divided by 1, which gives 0 and not a division by zero.
    return std::accumulate(list.begin(), list.end(), 0.f) / static_cast<float>(std::max(CountFilled(list), 1));
}

void FPSCounter::Update() {
    if (!started) return;
    ++m_FpsAccumulator;
    if (Time::Real() <= m_FpsNextPeriod) return;
    m_FpsNextPeriod += fpsMeasurePeriod;
    // 23 frames in 0.4 seconds are 57.5, recorded as 57.
    Record(std::trunc(static_cast<float>(std::exchange(m_FpsAccumulator, 0)) / fpsMeasurePeriod));
}

void FPSCounter::Record(float fps) {
    fpsLog[currentFPSLogIndex++] = fps;
    if (currentFPSLogIndex < Count(fpsLog)) return;
    currentFPSLogIndex = 0;
    avgLog[currentAVGLogIndex++] = Average(fpsLog);
    finished = currentAVGLogIndex == Count(avgLog);
    // Stopping here keeps currentAVGLogIndex from running past the end of avgLog.
    started = !finished;
}

}  // namespace corvadine
