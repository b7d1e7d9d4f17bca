#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class SphereCollider;

/// The one invisible sphere that tells a job when the player reaches or leaves its objective. It is active only while
/// there is an objective.
class PlayerObjective final : public Component {
public:
    /// `owner` is sent OnObjectiveReached and OnObjectiveLeave. Above a radius of 10 the player's vehicle counts too.
    void SetObjective(Object* owner, Vec3 location, float radius);
    void StopObjective();

    Ref<SphereCollider> triggerCollider;
    Ref<Object> objectiveOwner;

private:
    void Validate(Wiring& wiring) const override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Counts(Collider& other) const;
};

}  // namespace corvadine
