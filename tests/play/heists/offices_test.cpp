/*
 * Plays raids on a corporate office and on two police stations, and checks the attackers, texts,
 * timings, loot and stars on the way. The tests drive the game through the Heist fixture, whose
 * `site` tells At, Prop and Job which place is meant, so it has to be set before any of them is
 * used. Striking the attackers dead between stages keeps fights out of the measured times and
 * makes each count one of newcomers. Two short tests then cover a cop at his own station and a
 * prop whose job id is out of range.
 */
#include <gmock/gmock.h>
#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/door.h"
#include "jobs/framework/job_element.h"
#include "jobs/framework/site_elements.h"
#include "jobs/robber/robber_death_wish.h"
#include "platform/ui/image.h"
#include "play/heists/heist.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/traffic_manager.h"

namespace corvadine {

namespace {

TEST_F(Heist, BlueCorpsDataIsCopiedWhileTheFbiCloseIn) {
    const auto markerShows = [] { return ObjectivesUI::Instance()->objectiveMarker->IsShowing(); };
    StartAt(SiteId::BlueCorp);
    EnterSite(site);
    EXPECT_TRUE(Shows("Find the servers room!"));
    EXPECT_EQ(Attackers(Kind::JobStaticActor), 4);
    EXPECT_FALSE(markerShows());
    Shot("corp-lobby");
    DefeatAttackers();

    WalkToWork(site);
    Face(At(9, 51.5f) + Vec3{0, 1.3f, 0});
    RunFor(1);
    EXPECT_TRUE(markerShows());
    EXPECT_TRUE(Shows("HACKING"));
    Shot("corp-hacking");
    EXPECT_NEAR(SecondsUntil("Access granted!"), 11.5f, 0.5f);
    EXPECT_EQ(Attackers(Kind::FBI), 2);
    EXPECT_TRUE(Prop(BlueCorpElement::CopyingConsole).IsActive());
    EXPECT_FALSE(TrafficManager::Instance()->requestCars);

    // Together with the half second expected below, this makes two minutes of copying after access
    // is granted. Stopping just short lets the agents be struck down right before the end, so the
    // two counted after it are fresh arrivals.
    RunFor(119.5f);
    Shot("corp-copying");
    DefeatAttackers();
    EXPECT_NEAR(SecondsUntil("Escape the police to keep the money!"), 0.5f, 0.3f);
    EXPECT_NEAR(Loot(), 30005, 5);
    EXPECT_EQ(Attackers(Kind::FBI), 2);
    const CarAIPoliceChase& lastCar = *Vehicles(VehicleInfo::VehicleType::FBICar).back()->carAI->aiPoliceChase;
    WaitUntil("its four agents", [&lastCar] { return lastCar.cops.size() == 4; }, 60);

    LeaveSite(site);
    EXPECT_TRUE(TrafficManager::Instance()->requestCars);
    EscapeForPay(3, 3);
}

class Raid : public Heist, public ::testing::WithParamInterface<plan::SiteId> {};

TEST_P(Raid, MeetsThreeAmbushesAndThenWaveAfterWave) {
    StartAt(GetParam());
    ShowOnMap();
    EXPECT_TRUE(Shows(site == SiteId::PoliceStation1 ? "Death Wish A" : "Death Wish B"));
    TapKey(Key::M);
    EnterSite(site);
    EXPECT_TRUE(Shows("Find the evidence room!"));
    EXPECT_EQ(Attackers(Kind::StreetCop), 4);
    Shot("raid-lobby");

    const struct {
        Vec3 door, beyond;
        int cops;
    } ambushes[] = {{At(0, 6.8f), At(0, 10), 2}, {At(0, 18.8f), At(0, 22.2f), 3}, {At(-20, 22.8f), At(-20, 26), 3}};
    // Clearing the attackers first in each pass means that the count beyond a door holds only the
    // cops of that ambush.
    for (const auto& [door, beyond, cops] : ambushes) {
        DefeatAttackers();
        WalkTo(door, 0.3f);
        OpenNearestDoor(site);
        WalkTo(beyond);
        EXPECT_EQ(Attackers(Kind::StreetCop), cops);
    }
    Shot("raid-ambush");
    DefeatAttackers();
    PlacePlayer({At(14.5f, 38), plan::east});
    const float entered = Time::Now();
    Shot("raid-evidence");

    // Gives the time at which cops of a wave are first alive. The wave before must be dead by
    // then, or the wait ends at once and the interval measured is meaningless.
    const auto nextWave = [&] {
        WaitUntil("a wave", [&] { return Job<RobberDeathWish>().copsAlive > 0; }, 32);
        return Time::Now();
    };
    const float first = nextWave();
    EXPECT_EQ(Attackers(Kind::SWAT), 3);
    DefeatAttackers();
    EXPECT_NEAR(nextWave() - first, 31, 0.7f);
    EXPECT_EQ(Attackers(Kind::FBI), 3);
    DefeatAttackers();
    nextWave();
    EXPECT_THAT(Job<RobberDeathWish>().copsAlive, testing::AllOf(testing::Ge(4), testing::Le(6)));
    EXPECT_GE(Attackers(Kind::StreetCop), 4);

    WaitForText("Escape the police to keep the money!", 60);
    // The two minutes run from the arrival in the evidence room, not from the first wave, and end
    // although the third wave still lives.
    EXPECT_NEAR(Time::Now() - entered, 120, 1.5f);
    EXPECT_NEAR(Loot(), 50007, 7);
    LeaveSite(site);
    // 59 m and 61 m bracket the 60 m at which leaving the site turns into the escape.
    PlacePlayer(DownTheStreet(59));
    EXPECT_TRUE(Job().jobAvailable);
    PlacePlayer(DownTheStreet(61));
    WaitForText("Escape the police!", 1.1f);
    EscapeForPay(3, 3);

    // The last wave was left alive, and must not hold up those of the next raid.
    MoveTo(site);
    EnterSite(site);
    EXPECT_EQ(Job<RobberDeathWish>().copsAlive, 0);
}

INSTANTIATE_TEST_SUITE_P(OnEitherStation, Raid,
                         ::testing::Values(plan::SiteId::PoliceStation1, plan::SiteId::PoliceStation2),
                         [](const auto& info) { return std::string(info.index == 0 ? "A" : "B"); });

TEST_F(Heist, ACopWalksIntoHisOwnStationWithoutRaidingIt) {
    // Set by hand because StartAs takes no site, while Job below reads it.
    site = SiteId::PoliceStation2;
    StartAs(Cop, OutsideOf(site));
    EnterSite(site);
    WalkToWork(site);
    EXPECT_FALSE(Job().jobStarted);
}

TEST_F(Heist, APropOfAnUnknownJobIsOnlyWarnedOf) {
    StartAs(Robber);
    // Ids count from 0, so the number of sites is the first id without a job.
    NewObject("Stray").Add<JobElement>().jobId = plan::siteCount;
    RunFrames(2);
    EXPECT_THAT(warnings, testing::Contains("There is no job 10"));
}

}  // namespace

}  // namespace corvadine
