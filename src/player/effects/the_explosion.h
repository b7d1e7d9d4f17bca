#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class ParticleSystem;

/// The blast that opens a vault. In single-player it hurts a player who stayed too near.
class TheExplosion final : public Component {
public:
    Ref<ParticleSystem> particles;
    Ref<AudioSource> audioSource;

    void Explode();

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
};

}  // namespace corvadine
