#pragma once

#include "jobs/robber/show_case_robbery.h"

namespace corvadine {

/// Only display cases, and a SWAT truck whenever no police car is busy with the robber.
class RobberWatchShop final : public ShowCaseRobbery {
public:
    RobberWatchShop();

    /// In seconds; also the time before the first truck may be asked for.
    float swatCheckInterval = 30;
    int swatCarsSpawned = 0;

private:
    Listing MapListing() const override;
    void OnPropLoaded(int elementId, Object& prop) override;
    void ResetProps() override {}
    void OnStarted() override;
    void EachSecond() override;
    void OnSquadSent() override { ++swatCarsSpawned; }
    void OnLastJewelStolen() override { AnnounceEscape(); }
    void OnLeftWithLoot() override;
    int StarsEarned() const override { return AllJewelsStolen() ? 2 : 1; }

    float startTime = 0;
    float lastSwatCheck = 0;
};

}  // namespace corvadine
