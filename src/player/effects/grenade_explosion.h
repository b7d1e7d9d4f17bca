#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class ParticleSystem;

/// The pooled sight and sound of a grenade going off. It is free while inactive.
class GrenadeExplosion final : public Component {
public:
    Ref<ParticleSystem> particles;
    Ref<AudioSource> audio;

    void Explode();

private:
    void Validate(Wiring& wiring) const override;
    Routine Burn();
};

}  // namespace corvadine
