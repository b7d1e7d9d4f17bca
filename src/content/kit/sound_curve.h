#pragma once

#include <functional>
#include <initializer_list>

namespace corvadine::content {

/// A value over the time of a sound: a loudness, a pitch or a filter's frequency. A plain number is a constant curve,
/// and `{{0, 0}, {0.1f, 1}, {2, 0}}` runs in straight lines through (seconds, value) points.
class SoundCurve {
public:
    struct Point {
        float seconds;
        float value;
    };

    SoundCurve(float constant);
    SoundCurve(std::initializer_list<Point> points);
    explicit SoundCurve(std::function<float(float seconds)> formula) : formula(std::move(formula)) {}

    float operator()(float seconds) const { return formula(seconds); }

    friend SoundCurve operator*(SoundCurve a, SoundCurve b);
    friend SoundCurve operator+(SoundCurve a, SoundCurve b);

private:
    std::function<float(float)> formula;
};

/// The loudness of something struck: up to 1 in `attack` seconds, then dying away to a thousandth after `seconds`.
SoundCurve Strike(float seconds, float attack = 0.001f);

/// The loudness of something held: up to 1 in `attack` seconds, level, and down to 0 in the last `release` seconds.
SoundCurve Sustain(float seconds, float attack, float release);

/// A frequency that moves evenly in pitch from one value to another, and stays there after `seconds`.
SoundCurve Glide(float fromHz, float toHz, float seconds);

/// A value that swings smoothly between `low` and `high`, starting low: a siren, a vibrato, the beat of a rotor.
SoundCurve Wobble(float low, float high, float timesPerSecond);

/// The frequency of a piano key by its MIDI number: 60 is middle C and 69 is 440 Hz.
float NoteHz(float key);

}  // namespace corvadine::content
