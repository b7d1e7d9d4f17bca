#pragma once

#include "jobs/robber/robber_job.h"

namespace corvadine {

class DrilledSafe;

/// A place that anyone may walk into. The robbery starts with a threat inside `jobTrigger`: a weapon in hand, a wanted
/// level or a grenade. Actor 0 is the clerk.
class ShopRobbery : public RobberJob {
protected:
    static constexpr float objectiveRadius = 0.7f;

    using RobberJob::RobberJob;

    void Validate(Wiring& wiring) const override;
    virtual bool PlayerIsThreat() const;
    virtual void OnPlayerEntered() {}
    virtual void OnPlayerLeft() {}

    void ScareClerk();

    /// The steps at a safe, for the shops that have one. `speed` is the share of the drilling that a second does.
    void MountDrill();
    void RunDrill(DrilledSafe& safe, float speed);
    void EmptySafe(float seconds, float& collected);

    /// The player or a grenade is inside.
    bool playerEntered = false;

private:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
};

}  // namespace corvadine
