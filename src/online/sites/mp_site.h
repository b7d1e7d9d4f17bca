#pragma once

#include <string>

#include "platform/scene/component.h"

namespace corvadine {

class MPJob;

/// What a multiplayer heist site does with the state that the server sends: notices to the crew, props, and staff who
/// take cover. It shares its object with its `MPJob` and that one's entry trigger.
class MPSite : public Component {
public:
    Ref<MPJob> jobInfo;

    /// What happens when the local player walks out.
    void Leave();

protected:
    /// A loaded prop and its networked status.
    struct Prop {
        int elementId;
        Object& object;
        /// A site overwrites it after a one-off effect, so that streaming in again shows only the outcome.
        int& status;
        /// The status has just come from the server, and is not being replayed.
        bool isFresh;

        /// It is there at this status and at no other.
        void ShowAt(int shownStatus) const { object.SetActive(status == shownStatus); }
    };

    MPSite(const char* startHint, float startNoticeWidth);

    void Validate(Wiring& wiring) const override;

    virtual void OnPropUpdate(const Prop& prop) = 0;
    /// Tells the crew of one of the site's own steps.
    virtual void AnnounceStep(int /*step*/) {}
    virtual void OnRobberInside(bool /*inside*/) {}
    /// For the crew only.
    virtual void OnCrewStarted() {}
    virtual bool ShowsLootAtFinish() const { return true; }
    /// The cooldown is over.
    virtual void OnReset() {}

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartJob();
    void OnObjectiveReached();
    void JobEnded();
    void OnJobElementUpdate(int elementId);

    void HideStaff(bool hidden);
    void AnnounceFinish();

    const char* startHint;
    float startNoticeWidth;
};

}  // namespace corvadine
