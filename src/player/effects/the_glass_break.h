/*
 * Pairs a sound with flying pieces for breaking glass; BreakablePane plays it at the point where
 * its pane is struck.
 */
#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class ParticleSystem;

/// A display case shattering.
class TheGlassBreak final : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<ParticleSystem> piecesParticles;

    void Play(Vec3 position);

private:
    void Validate(Wiring& wiring) const override;
};

}  // namespace corvadine
