/*
 * Notes the flare's colour once, then at every step writes it back scaled by the wave and by Fade,
 * which a subclass may override. Each step has to start from the noted colour, as scaling the last
 * result would compound.
 */
#include "world/sky/flickering_light.h"

#include "platform/math/random.h"
#include "platform/render/lens_flare.h"
#include "platform/scene/time.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

/// About 71 metres.
constexpr float darkSqrDistance = 5000;

// x runs from 0 to 1 over a cycle. The triangle climbs from -1 through 0 at x = 0.25 to 1 at x =
// 0.5, then falls back.
float WaveAt(FlickeringLight2::WaveForm waveform, float x) {
    using enum FlickeringLight2::WaveForm;
    switch (waveform) {
    case sin: return std::sin(2 * pi * x);
    case tri: return x < 0.5f ? 4 * x - 1 : 3 - 4 * x;
    case sqr: return x < 0.5f ? 1 : -1;
    case saw: return x;
    case inv: return 1 - x;
    case noise: return 1 - 2 * Random("lights").Value();
    }
    return 1;
}

}  // namespace

void FlickeringLight2::Validate(Wiring& wiring) const {
    wiring.Require(object().Get<LensFlare>(), "fLight");
}

void FlickeringLight2::Start() {
    fLight = object().Get<LensFlare>();
    originalColor = fLight->color;
}

void FlickeringLight2::StepUpdate() {
    fLight->color = originalColor * (Fade() * EvalWave());
}

float FlickeringLight2::EvalWave() const {
    return WaveAt(waveform, Repeat((Time::Now() + phase) * frequency, 1)) * amplitude + baseStart;
}

float FlickeringLight::Fade() const {
    const PlayerPosition* player = mainMenu ? nullptr : PlayerPosition::Instance();
    // Linear in the squared distance: at 50 metres it is 1 - 2500 / 5000 = 0.5.
    return player ? InverseLerp(darkSqrDistance, 0, SqrDistance(position(), player->position())) : 1;
}

}  // namespace corvadine
