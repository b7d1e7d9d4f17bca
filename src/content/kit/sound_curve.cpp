/*
 * Builds curves as functions of time, which the oscillators and filters call with the seconds
 * since their wave began. Each curve holds copies of its numbers or of the curves it combines, so
 * it can outlive whatever it was made from.
 */
#include "content/kit/sound_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace corvadine::content {
namespace {

// Points must be in order of time. Before the first and after the last the nearest value holds,
// and no points at all give 0. Two points at the same time make a jump to the later one, without a
// division by zero, as `next` lies strictly after `seconds`.
float Interpolate(const std::vector<SoundCurve::Point>& points, float seconds) {
    const auto next = std::ranges::upper_bound(points, seconds, {}, &SoundCurve::Point::seconds);
    if (next == points.begin()) return points.empty() ? 0 : next->value;
    const auto last = next - 1;
    if (next == points.end()) return last->value;
    return std::lerp(last->value, next->value, (seconds - last->seconds) / (next->seconds - last->seconds));
}

}  // namespace

SoundCurve::SoundCurve(float constant) : formula([constant](float) { return constant; }) {}

SoundCurve::SoundCurve(std::initializer_list<Point> points)
    : formula([points = std::vector(points)](float seconds) { return Interpolate(points, seconds); }) {}

SoundCurve operator*(SoundCurve a, SoundCurve b) {
    return SoundCurve([a = std::move(a), b = std::move(b)](float t) { return a(t) * b(t); });
}

SoundCurve operator+(SoundCurve a, SoundCurve b) {
    return SoundCurve([a = std::move(a), b = std::move(b)](float t) { return a(t) + b(t); });
}

SoundCurve Strike(float seconds, float attack) {
    // The decay is counted from the end of the attack, so a thousandth is reached at `attack` +
    // `seconds`.
    const float rate = std::log(0.001f) / seconds;
    return SoundCurve([=](float t) { return t < attack ? t / attack : std::exp(rate * (t - attack)); });
}

SoundCurve Sustain(float seconds, float attack, float release) {
    // If attack and release do not both fit, the release starts late and is shortened, which keeps
    // the points in order as long as `attack` is no longer than `seconds`.
    return {{0, 0}, {attack, 1}, {std::max(attack, seconds - release), 1}, {seconds, 0}};
}

SoundCurve Glide(float fromHz, float toHz, float seconds) {
    // Equal times multiply the frequency by equal factors: from 400 to 100 Hz the halfway point is
    // 200, not 250. Both frequencies must be above zero.
    const float rate = std::log(toHz / fromHz) / seconds;
    return SoundCurve([=](float t) { return t < seconds ? fromHz * std::exp(rate * t) : toHz; });
}

SoundCurve Wobble(float low, float high, float timesPerSecond) {
    const float radiansPerSecond = 2 * std::numbers::pi_v<float> * timesPerSecond;
    return SoundCurve([=](float t) { return std::lerp(low, high, 0.5f - 0.5f * std::cos(radiansPerSecond * t)); });
}

float NoteHz(float key) {
    // Twelve keys double the frequency, so key 81 gives 880 Hz.
    return 440 * std::exp2((key - 69) / 12);
}

}  // namespace corvadine::content
