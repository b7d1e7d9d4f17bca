/*
 * Runs the watch shop on top of the display-case robbery, adding its map listing, its first police
 * response and timed SWAT trucks. EachSecond asks for a truck through CallSquad, and OnSquadSent
 * raises the count that later checks read.
 */
#include "jobs/robber/robber_watch_shop.h"

#include "jobs/framework/heist_notices.h"
#include "jobs/framework/site_elements.h"
#include "jobs/robber/police_backup.h"
#include "platform/scene/time.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {

namespace {

constexpr int maxTrucks = 4;
constexpr float truckDelay = 5;

}  // namespace

RobberWatchShop::RobberWatchShop() : ShowCaseRobbery(WatchShopElement::doorCount, "watches") {}

RobberJob::Listing RobberWatchShop::MapListing() const {
    return {"Watch Shop", fmt::format("${}", cases.TotalValue())};
}

void RobberWatchShop::OnPropLoaded(int elementId, Object& prop) {
    // An id two past Glass becomes index 2.
    cases.Bind(elementId - WatchShopElement::Glass, prop);
}

void RobberWatchShop::OnStarted() {
    ScareClerk();
    backup::SendPatrols(false);
    startTime = Time::Now();
    swatCarsSpawned = 0;
    heist::NotifyStarted("Steall all the watches!", 140);
}

void RobberWatchShop::EachSecond() {
    if (Time::Now() - lastSwatCheck <= swatCheckInterval) return;
    lastSwatCheck = Time::Now();
    // A check 28 seconds into the robbery is too early, and the next comes over 30 seconds later,
    // so the first request can wait until nearly a minute has passed.
    const bool isDue = Time::Now() - startTime > swatCheckInterval && swatCarsSpawned < maxTrucks;
    if (isDue && VehicleStreamer::Instance()->CopsOnDuty() == 0) Run(CallSquad(Squad::Swat, truckDelay, false));
}

void RobberWatchShop::OnLeftWithLoot() {
    backup::ReleaseIdleCars();
}

}  // namespace corvadine
