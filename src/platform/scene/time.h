#pragma once

#include <cstdint>

namespace corvadine::Time {

/// The length of a physics step in seconds.
inline constexpr float step = 0.02f;

/// Seconds since the last frame; inside a physics step, the step's length.
float Delta();
/// Game seconds from the engine's start to this frame; inside a physics step, to that step.
float Now();
double PreciseNow();
/// Seconds since the engine's start that really passed, hitches included.
float Real();
/// Whole seconds since 1970, UTC.
std::int64_t Unix();
int FrameNumber();
bool InStep();

}  // namespace corvadine::Time
