#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace corvadine {

class LensFlare;

/// Makes the lens flare on its object pulse, at any distance.
class FlickeringLight2 : public Component {
public:
    enum class WaveForm { sin, tri, sqr, saw, inv, noise };

    WaveForm waveform = WaveForm::sin;
    /// The flare's colour is multiplied by `baseStart` + `amplitude` x the wave.
    float baseStart = 0;
    float amplitude = 1;
    /// In seconds.
    float phase = 0;
    /// Cycles a second.
    float frequency = 0.5f;

    float EvalWave() const;

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void StepUpdate() override;

    virtual float Fade() const { return 1; }

    Ref<LensFlare> fLight;
    Color originalColor;
};

/// A pulsing flare that fades out as the player moves away.
class FlickeringLight final : public FlickeringLight2 {
public:
    /// There is no player, so it does not fade.
    bool mainMenu = false;

private:
    float Fade() const override;
};

}  // namespace corvadine
