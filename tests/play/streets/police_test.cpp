/*
 * Tests how the police find, fight and chase a wanted robber on the streets. The tests begin on an
 * emptied street, so that the officers, cars and civilians they look at are the ones they spawned
 * or provoked themselves. Actors are pooled: an officer no longer in use goes back to pedsCache,
 * from which a later spawn may return the same object, and several tests check that he is listed
 * there properly or comes back in a usable state. Durations are measured with the game clock
 * around a wait.
 */
#include "hud/map/map_ui_manager.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "play/streets/streets.h"
#include "player/character/low_weapon_info.h"
#include "world/ai/nav_areas.h"

namespace corvadine {
namespace {

constexpr int carbine = 11;

Color ArrowColour() {
    return MapUIManager::Instance()->miniMapData.playerArrow->GetColor();
}

TEST_F(Streets, AnOfficerWhoComesRoundCoverStopsShortOfTheRobbersFace) {
    StartOnAnEmptyStreet(Robber);
    KeepAlive();
    Park(VehicleStreamer::swatCar, InEastboundLane(30));
    PlacePlayer({InEastboundLane(30).Offset(-2, 0, 2), plan::south});
    for (int attempt = 0; attempt < 6; ++attempt) {
        // He starts on the other side of the car, about 4.9 from the player: 4.5 along one axis
        // and 2 along the other. Coming round it brings him out at close quarters.
        AICharacterController& officer = PutOnTheBeat({InEastboundLane(30).Offset(2.5f, 0, 0), plan::north});
        officer.MakeAggressive(Game().Player, 0, false);
        WaitUntil("his aim", [&] { return officer.characterInfo->IsAiming(); }, 10);
        EXPECT_GT(Distance(officer.position().XZ(), Here().XZ()), 1.5f) << "attempt " << attempt;
        Actors().UnstreamAllActors();
    }
}

TEST_F(Streets, OfficersGetOutToFightAndBackInToChase) {
    StartOnAnEmptyStreet(Robber);
    KeepAlive();
    VehicleInfo& getaway = Park(VehicleStreamer::civilianCar, InEastboundLane(30));
    // The way to the robber leads round a corner.
    VehicleInfo& patrol = SendAlong(VehicleStreamer::policeCar, {{-8, plan::streetLevel, 130}, plan::north});
    const CarAIPoliceChase& chase = *patrol.carAI->aiPoliceChase;
    PlacePlayer({{30, plan::streetLevel, streetZ}, plan::west});
    Rules().SetWantedLevel(1);

    // Near and almost at rest, since the time the officers take to get out is counted from the
    // stop.
    WaitUntil("the patrol", [&] { return Distance(patrol.position(), Here()) < 32 && SpeedOf(patrol) < 0.8f; });
    const float stopped = Time::Now();
    WaitUntil("the officers", [&] { return !chase.cops.empty(); }, 5);
    EXPECT_NEAR(Time::Now() - stopped, 2, 0.3f);
    ASSERT_EQ(Count(chase.cops), 2);
    // A copy, because chase.cops is emptied later and the test still has to recognise the same two
    // men.
    const auto crew = chase.cops;
    WaitUntil("their fire", [] { return Me().GetArmour() < GameManager::fullArmour; }, 10);
    EXPECT_TRUE(crew[0]->characterInfo->IsAiming() || crew[1]->characterInfo->IsAiming());
    Shot("officers-open-fire");

    EnterVehicle(getaway);
    DriveTo(InEastboundLane(90).position);
    Halt();
    WaitUntil("the chase", [&] { return patrol.carAI->CopOnDuty(); }, 20);
    // Officers in the car are inactive objects, which is how the test tells riding from walking.
    EXPECT_FALSE(crew[0]->object().IsActive() || crew[1]->object().IsActive());
    WaitUntil("the same two again", [&] { return crew[0]->object().IsActive() && crew[1]->object().IsActive(); }, 40);
    EXPECT_LT(Distance(patrol.position(), Here()), 20);
    Shot("caught-up");

    // With their car streamed out, both are free for other work, and listed once.
    Rules().PauseSingleplayer();
    EXPECT_TRUE(chase.cops.empty());
    for (const auto& officer : crew) EXPECT_EQ(std::ranges::count(Actors().pedsCache, officer), 1);
}

TEST_F(Streets, ACarDoesNotWaitForAnOfficerWhoWasStreamedOut) {
    StartOnAnEmptyStreet(Robber);
    KeepAlive();
    Rules().SetWantedLevel(1);
    VehicleInfo& patrol = SendAlong(VehicleStreamer::policeCar, InEastboundLane(5));
    CarAIPoliceChase& chase = *patrol.carAI->aiPoliceChase;
    WaitUntil("the officers", [&] { return !chase.cops.empty(); });
    const auto crew = chase.cops;

    chase.EnterCar(*crew[0]);
    // One man is called in while the other is still outside, so the car holds back.
    EXPECT_FALSE(patrol.carAI->CopOnDuty());
    // Far enough along the street for him to be streamed out instead of walking back, so the car
    // may leave with one man.
    crew[1]->transform().SetPosition(OnPavement(240).position);
    WaitUntil("the chase", [&] { return patrol.carAI->CopOnDuty(); }, 2);

    // A car that is given up within its first second never sets off, and its crew is free again.
    patrol.carAI->DisableCarAI();
    chase.ClearCops();
    RunFor(2);
    EXPECT_FALSE(chase.IsEnabled());
    for (const auto& officer : crew) EXPECT_EQ(std::ranges::count(Actors().pedsCache, officer), 1);
}

TEST_F(Streets, ACopWhoCouldNotDieWhenHeWasStreamedOutCanDieWhenHeIsBack) {
    StartOnAnEmptyStreet(Robber);
    AICharacterController& cop = PutOnTheBeat(OnPavement(40));
    // After this call even 500 damage leaves him alive, and this is the state that must not
    // survive the pool.
    cop.IncreaseInteligence(10, 10, NavArea::outsideShops, false);
    cop.characterInfo->GiveDamage(500, Game().Player, true);
    EXPECT_FALSE(cop.IsDead());

    Actors().UnstreamAllActors();
    // Spawns until the pool hands out the same object, which the reference still names. The count
    // of loaded actors bounds the loop in case he never comes back.
    while (Actors().SpawnStreetCop(OnPavement(40).position, {}, nullptr, 0, false) != &cop) {
        ASSERT_LT(Actors().LoadedPedsCount(), 10);
    }
    EXPECT_EQ(cop.characterInfo->GetHealth(), 100);
    cop.characterInfo->GiveDamage(500, Game().Player, true);
    EXPECT_TRUE(cop.IsDead());
}

TEST_F(Streets, AtCloseRangeEveryShotHits) {
    StartOnAnEmptyStreet(Robber);
    AICharacterController& cop = *Actors().SpawnStreetCop(OnPavement(30).position, {0, 270, 0}, &Me(), 0, false);
    const float damage = cop.aiAggressive->CurrentWeapon()->damage;
    const float fireRate = cop.aiAggressive->CurrentWeapon()->fireRate;
    float lastHit = 0;
    int hits = 0;
    while (hits < 15) {
        // Refilled before each wait, so the armour missing afterwards comes from one hit.
        Game().SetPlayerArmour(GameManager::fullArmour);
        WaitUntil("a hit", [] { return Me().GetArmour() < GameManager::fullArmour; }, 5);
        // Accepts 0.49 to 1.01 of the weapon's damage; with a damage of 20 that would be 9.8 to
        // 20.2.
        EXPECT_NEAR(GameManager::fullArmour - Me().GetArmour(), damage * 0.75f, damage * 0.26f);
        // A miss would leave a gap between the pace of a burst and the rest after one.
        const float gap = Time::Now() - std::exchange(lastHit, Time::Now());
        // Two hits in a burst are one fireRate apart. If that were 0.2, the limit would be 0.3,
        // and a missed shot with its gap of 0.4 would fall between the two allowed ranges. The
        // first gap is counted from time zero and passes as a rest.
        EXPECT_TRUE(gap < fireRate * 1.5f || gap >= 1) << gap;
        ++hits;
    }
    EXPECT_EQ(WantedLevel(), 1);
}

TEST_F(Streets, AShotScattersCiviliansAndKillsRaiseTheWantedLevel) {
    StartOnAnEmptyStreet(Robber);
    KeepAlive();
    GiveWeapon(carbine, 900);
    DrawWeapon(carbine);
    AICharacterController& civilian = PutCivilian(OnPavement(27));
    AICharacterController& faraway = PutCivilian(OnPavement(100));
    AICharacterController& cop = PutOnTheBeat(OnPavement(45, plan::west));
    RunFor(1);
    Shot("on-the-beat");

    AimAt(*civilian.characterInfo);
    Fire();
    EXPECT_TRUE(Shows("STOP shooting civilians!\nThey are not your enemy!"));
    EXPECT_EQ(civilian.characterInfo->GetHealth(), 100);
    EXPECT_EQ(civilian.characterInfo->CurrentMovement(), MovementType::running);
    EXPECT_FALSE(faraway.IsPedAlerted());
    EXPECT_TRUE(cop.aiAggressive->CurrentWeapon());
    EXPECT_EQ(WantedLevel(), 1);
    EXPECT_EQ(ArrowColour(), Game().robberRed);
    // The area reaches about 100 at level 1: 99 is inside and 101 is not. At level 2 the check
    // below finds 149 still inside.
    EXPECT_TRUE(Rules().InWantedArea(Here() + Vec3::right * 99));
    EXPECT_FALSE(Rules().InWantedArea(Here() + Vec3::right * 101));
    RunFor(2);
    Shot("wanted");

    EXPECT_EQ(cop.characterInfo->GetHealth(), 100);
    Kill(*cop.characterInfo);
    RunFor(14);
    // The body lies there for at least 14 s and is back in the pool by 17.5 s.
    EXPECT_LT(Distance(cop.position(), Here()), 50);
    Shot("officer-down");
    RunFor(3.5f);
    EXPECT_TRUE(Contains(Actors().pedsCache, &cop));

    const Vec3 ahead = OnPavement(32).position;
    for (auto spawn : {&ActorsManager::SpawnSwat, &ActorsManager::SpawnFBI}) {
        CharacterInfo& officer = *(Actors().*spawn)(ahead, {}, &Me(), 9, false)->characterInfo;
        EXPECT_EQ(officer.GetHealth(), 150);
        Kill(officer);
    }
    bool cameBack = false;
    // The officer, the SWAT man and the FBI man make three kills. The level is checked before each
    // further one, so it is still 1 after seven and rises to 2 with the eighth.
    for (int kills = 3; kills < 8; ++kills) {
        EXPECT_EQ(WantedLevel(), 1);
        AICharacterController* next = Actors().SpawnStreetCop(ahead, {}, &Me(), 0, false);
        cameBack |= next == &cop;
        Kill(*next->characterInfo);
    }
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(WantedLevel(), 2);
    EXPECT_TRUE(Rules().InWantedArea(Here() + Vec3::right * 149));

    RunFor(3);
    const float left = Time::Now();
    PlacePlayer(OnPavement(230));
    WaitUntil("the escape", [] { return WantedLevel() == 0; }, 40);
    EXPECT_NEAR(Time::Now() - left, 33.3f, 0.3f);
    EXPECT_EQ(ArrowColour(), Game().robberGrey);
}

TEST_F(Streets, ThereIsNoEscapeInAPoliceCar) {
    StartOnAnEmptyStreet(Robber);
    Rules().SetWantedLevel(1);
    VehicleInfo& car = Park(VehicleStreamer::policeCar, InEastboundLane(20));
    EnterVehicle(car);
    EXPECT_TRUE(Shows("This vehicle is tracked by GPS!"));
    EXPECT_TRUE(Shows("You can't escape the police in this vehicle!"));
    Shot("tracked");
    RunFor(14);
    EXPECT_TRUE(Shows("This vehicle is tracked by GPS!"));
    RunFor(2);
    EXPECT_FALSE(Shows("This vehicle is tracked by GPS!"));

    DriveTo(InEastboundLane(150).position, 70);
    Halt();
    // He is 130 from where he got in, beyond the 100 of level 1, and waits longer than the 20 s an
    // escape takes on foot. The wanted area has come along with the car.
    RunFor(25);
    EXPECT_EQ(WantedLevel(), 1);
    EXPECT_TRUE(Rules().PlayerInWantedArea());

    LeaveVehicle();
    RunFor(3);
    const float left = Time::Now();
    // This is 130 back from the car he left, so the area stays behind and the 20 s can run.
    PlacePlayer(OnPavement(20));
    WaitUntil("the escape", [] { return WantedLevel() == 0; });
    EXPECT_NEAR(Time::Now() - left, 20, 0.3f);
}

TEST_F(Streets, StreetCopsWaitOutsideAShopWhileSwatGoesIn) {
    // In the office, which cannot be seen from the street, so that whoever means to shoot him has to come in.
    const plan::Site& shop = plan::SiteOf(plan::SiteId::WatchShop);
    StartOnAnEmptyStreet(Robber, {shop.heist.workRoom.area.CenterAt(shop.FloorLevel()), plan::south});
    KeepAlive();
    RunFor(10);
    const Vec3 kerb{shop.front.x + 25, plan::groundLevel, shop.streetZ + 9};
    const AICharacterController& cop = *Actors().SpawnStreetCop(kerb, {}, &Me(), 0, false);
    RunFor(25);
    EXPECT_EQ(cop.aiAggressive->objective, AIAggressive::Objective::Protect);
    EXPECT_FALSE(shop.building.Contains(cop.position()));
    EXPECT_LT(Distance(cop.position(), shop.front), 13);

    // Same place and same arguments as for the street cop, so the difference in behaviour comes
    // from the kind of officer.
    const AICharacterController& swat = *Actors().SpawnSwat(kerb, {}, &Me(), 0, false);
    WaitUntil("his fire", [] { return Me().GetArmour() < GameManager::fullArmour; }, 40);
    EXPECT_TRUE(shop.building.Contains(swat.position()));
}

TEST_F(Streets, TheFbiComesForARobberWhoLiesLowInTheArea) {
    StartOnAnEmptyStreet(Robber);
    KeepAlive();
    RunFor(110);
    Rules().SetWantedLevel(2);
    WaitUntil("the FBI", [] { return !DrivenCars().empty(); }, 70);
    VehicleInfo& car = *DrivenCars()[0];
    EXPECT_EQ(car.vehicleType, VehicleInfo::VehicleType::FBICar);
    WaitUntil("the agents", [&] { return !car.carAI->aiPoliceChase->cops.empty(); }, 60);
    EXPECT_LT(Distance(car.position(), Here()), 32);
    // The FBI car does not enter the traffic count, unlike the cars that SendAlong puts on the
    // road.
    EXPECT_EQ(Traffic().activeVehicles, 0);
}

}  // namespace
}  // namespace corvadine
