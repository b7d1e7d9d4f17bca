#pragma once

#include "jobs/robber/robber_job.h"

namespace corvadine {

class ConsoleCopying;
class ConsoleHacking;
class CustomTrigger;

/// Find the servers room, hack its console and hold the room against the FBI while the data is copied.
class RobberBlueCorp final : public RobberJob {
public:
    enum Step { Hacking = firstStep, AccessGranted, Copying, Copied, Escaping };

    RobberBlueCorp();

    /// The servers room, with `sendInfo` on.
    Ref<CustomTrigger> collectTrigger;
    Ref<CustomTrigger> exitTrigger;
    Ref<Object> startHackingObjective;
    /// Where the four agents come in, and the post of each.
    std::vector<Ref<Object>> FBISpawns, fbiProtectPos;
    Ref<Object> FBICarSpawn;

private:
    void Validate(Wiring& wiring) const override;
    Listing MapListing() const override { return {"Blue Corp", "$30000"}; }
    void OnPropLoaded(int elementId, Object& prop) override;
    void OnAvailable() override;
    void OnUnavailable() override { ShowTriggers(false); }
    void ResetProps() override { ShowCopyingConsole(false); }
    void OnStarted() override;
    void OnObjectiveReached() override;
    bool ShowsCashBar() const override;
    void OnObjectiveLeave();
    void OnCustomTriggerEnter(const TriggerReport& report);
    void OnCustomTriggerExit(const TriggerReport& report);

    bool IsAtServersRoom(const TriggerReport& report) const;
    void ShowTriggers(bool shown);
    void ShowCopyingConsole(bool shown);
    void SetHacking(bool hacking);
    void SetCopying(bool copying);
    void GrantAccess();
    void FinishCopying();
    void SendAgents(int first);
    void SendFbiCar();

    Ref<ConsoleHacking> consoleHacking;
    Ref<ConsoleCopying> consoleCopying;
};

}  // namespace corvadine
