#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class ParticleSystem;
class RigidBody;

/// The drill that is mounted on a safe. It only shows the work; the job keeps the progress.
class TheDrill final : public Component {
public:
    Ref<AudioSource> audioSource;
    /// Switched on while the drill runs.
    Ref<Component> animation;
    Ref<ParticleSystem> sparksParticles;
    Ref<RigidBody> rigidBody;
    bool started = false;

    void ShowDrill() { object().SetActive(true); }
    void HideDrill() { object().SetActive(false); }
    void StartDrill();
    void StopDrill();
    /// To a world position and Euler angles.
    void MoveDrill(Vec3 position, Vec3 rotation);

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
};

}  // namespace corvadine
