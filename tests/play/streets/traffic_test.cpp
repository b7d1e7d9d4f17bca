/*
 * Plays whole scenes on the downtown street and a long avenue, and checks how traffic and
 * passers-by appear, behave and leave. The long-running checks hang a lambda on beforeEachFrame,
 * which compares this frame's cars and people with those of the frame before while RunFor lets the
 * game go on. Most of these lambdas hold the test's locals by reference, so they are popped as
 * soon as their part is over. The other tests send one car or person into a prepared street, wait
 * for a state to come about and then measure it. Times and distances depend on one another within
 * a test, so a changed wait can invalidate the checks after it.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/layers.h"
#include "platform/base/lists.h"
#include "platform/physics/casts.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/occluders.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "play/streets/streets.h"
#include "player/player_position.h"
#include "player/weapons/weaps_manager.h"
#include "world/streaming/light_hit_destroy.h"
#include "world/streaming/players_sight.h"
#include "world/traffic/car_ai_drive_to_checkpoint.h"
#include "world/traffic/car_ai_traffic_driving.h"
#include "world/traffic/road_checkpoint.h"
#include "world/vehicles/police_siren.h"

namespace corvadine {
namespace {

constexpr int pistol = 1;
// These are weapon indices; the canister test compares this one with CurrentIndex().
constexpr int smg = 4;

TEST_F(Streets, TrafficAndPeopleAppearAheadAndOutOfTheWay) {
    StartAs(Robber, OnPavement(-60));
    Rules().PauseSingleplayer();
    Rules().ResumeSingleplayer();

    // Who was there in the last frame, by address. One who leaves and comes back later counts as a
    // new arrival.
    std::set<const Object*> present;
    std::map<const AICharacterController*, float> lastInRange;
    int carsSeen = 0, peopleSeen = 0;
    float lastPerson = 0;
    beforeEachFrame.emplace_back([&] {
        // Takes the last frame's set and leaves an empty one for the loops below to fill.
        const std::set<const Object*> before = std::exchange(present, {});
        for (const VehicleInfo* car : DrivenCars()) {
            present.insert(&car->object());
            if (before.contains(&car->object())) continue;
            ++carsSeen;
            // A car first shows between 140 and 174 m away.
            EXPECT_NEAR(Distance(car->position(), Here()), 157, 17);
            // The angle is measured from east, the way he faces, so up to 121 degrees lets cars
            // appear beside him and slightly behind, but not at his back.
            EXPECT_LT(Angle(car->position() - Here(), Vec3::right), 121);
        }
        EXPECT_LE(Count(DrivenCars()), 15);
        for (const AICharacterController* person : Actors().pedsLoaded) {
            present.insert(&person->object());
            const float distance = Distance(person->position(), Here());
            // The clock restarts for a newcomer, for anyone nearer than 100 m and for anyone in
            // sight. Without the newcomer case the map would hand out 0, or the time of an earlier
            // appearance, and the check below would fail at once.
            if (!before.contains(&person->object()) || distance < 100 ||
                IsInPlayersSight(person->transform().WorldPose(), Outline::person))
                lastInRange[person] = Time::Now();
            ASSERT_LT(Time::Now() - lastInRange[person], 3) << "someone lingers out of sight beyond 100 m";
            ASSERT_LT(distance, 205) << "someone lingers far off";
            if (before.contains(&person->object())) continue;
            ++peopleSeen;
            EXPECT_GT(person->position().x - Here().x, 50);
            // The exchange returns the time of the previous arrival while it stores this one. Two
            // people in one frame would give a gap of 0 and fail, so they must come singly, about
            // a second apart.
            EXPECT_GE(Time::Now() - std::exchange(lastPerson, Time::Now()), 0.98f);
        }
    });
    RunFor(120);
    beforeEachFrame.pop_back();
    EXPECT_GT(carsSeen, 20);
    EXPECT_GT(peopleSeen, 9);
    Shot("street-after-two-minutes");

    const AICharacterController& walker = *Actors().pedsLoaded.front();
    const Vec3 from = walker.position();
    RunFrames(3);
    // Three frames give a short step to measure; its direction must roughly agree with the way the
    // walker faces, so nobody slides sideways or backwards.
    EXPECT_LT(Angle(walker.position() - from, walker.transform().Forward()), 60);
}

/// On the pavement at the south end of the longest run of streets northwards, looking along it.
plan::Spot AtTheFootOfTheLongestAvenue() {
    const auto& junctions = plan::Junctions();
    // Follows streets[0] from junction to junction until there is none, and returns the gain in z.
    // The walk ends only because that entry leads on northwards and never back.
    const auto northwards = [&](int from) {
        int end = from;
        while (junctions[end].streets[0] != plan::Junction::noStreet) {
            const plan::Street& street = plan::Streets()[junctions[end].streets[0]];
            // A street may be stored in either direction, so the next junction is whichever end is
            // not the present one.
            end = street.from == end ? street.to : street.from;
        }
        return junctions[end].position.z - junctions[from].position.z;
    };
    int foot = 0;
    for (int i = 0; i < Count(junctions); ++i) {
        // The strict comparison keeps the first junction among equally long runs.
        if (northwards(i) > northwards(foot)) foot = i;
    }
    // Moves east to 1.5 m inside the street's edge, which is pavement, and north until the
    // crossing street is 1 m behind him.
    const Vec3 kerb = junctions[foot].position + Vec3{plan::streetHalfWidth - 1.5f, 0, plan::streetHalfWidth + 1};
    return {kerb.WithY(plan::groundLevel), plan::north};
}

TEST_F(Streets, NoCarAppearsOutOfNothingDownALongAvenue) {
    StartAs(Robber, AtTheFootOfTheLongestAvenue());
    Rules().PauseSingleplayer();
    Rules().ResumeSingleplayer();

    std::set<const Object*> present;
    int carsSeen = 0;
    beforeEachFrame.emplace_back([&] {
        const Camera& eyes = *Controller().PlayerCamera;
        // Built anew each frame, since the camera may have moved.
        const Frustum view(eyes.Projection() * eyes.WorldToCamera());
        const std::set<const Object*> before = std::exchange(present, {});
        for (const VehicleInfo* car : DrivenCars()) {
            present.insert(&car->object());
            if (before.contains(&car->object())) continue;
            ++carsSeen;
            const Bounds& body = car->car_Color_Parts[0]->WorldBounds();
            // A car that appears outside the picture may do so anywhere.
            if (!view.Touches(body)) continue;
            // The points are drawn in to 0.8 of the half size, because the corners of a bounding
            // box stick out past the body itself.
            const Vec3 middle = body.Center(), reach = body.Extents() * 0.8f;
            // The middle of the top and its four corners. Each line from the eye must hit
            // something, so a single corner in the open is enough to fail.
            for (Vec3 side : {Vec3{0, 1, 0}, Vec3{1, 1, 1}, Vec3{-1, 1, 1}, Vec3{1, 1, -1}, Vec3{-1, 1, -1}}) {
                EXPECT_TRUE(CastLine(eyes.position(), middle + side * reach, MaskOf(Layer::Default), Triggers::Ignore))
                    << "a car comes out of nothing " << Distance(middle, eyes.position()) << " m away, in plain view";
            }
        }
    });
    RunFor(90);
    beforeEachFrame.pop_back();
    EXPECT_GT(carsSeen, 12);
}

// Whether the stretch between two points meets the box. For each axis it finds the share of the
// way at which the line enters and leaves the box's range, and keeps the latest entry and the
// earliest exit. With x from 0 to 10 and a box from 4 to 6, that is 0.4 to 0.6; if y is only
// inside from 0.7 to 0.9, entry at 0.7 comes after exit at 0.6 and the line misses.
bool Crosses(Vec3 from, Vec3 to, const Bounds& box) {
    // Starting from 0 and 1 confines the answer to the stretch itself, so a box behind the eye or
    // past the point does not count.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], along = to[axis] - from[axis];
        // A line that runs level on this axis would divide by zero. It is either within the range
        // all the way or never.
        if (along == 0) {
            if (start < box.min[axis] || start > box.max[axis]) return false;
            continue;
        }
        const float a = (box.min[axis] - start) / along, b = (box.max[axis] - start) / along;
        // A line that runs towards lower values meets the box's max first, hence the min and max
        // of the two.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

/// Of a kind of thing, those that leave the picture while they stand in front of the player.
class Departures {
public:
    /// Whether a thing was in plain view, from the points of it that the player could see.
    using Judge = std::function<bool(const std::vector<bool>& seen)>;

    // The outline is given in half sizes from the centre of the bounds, so 1 is a face of the box
    // and larger values lie outside it.
    Departures(std::vector<Vec3> outline, Judge inPlainView)
        : outline(std::move(outline)), inPlainView(std::move(inPlainView)) {}

    /// Takes what is drawn before this frame.
    void Watch(std::map<const Object*, Bounds> drawnNow, const Camera& eyes) {
        // This view serves only the sightings stored at the end; departures are judged by what was
        // stored a frame ago.
        const Frustum view(eyes.Projection() * eyes.WorldToCamera());
        // Empties the record while the loop runs over the old one. The first call therefore finds
        // no departures and only stores.
        for (const auto& [thing, last] : std::exchange(drawn, {})) {
            if (drawnNow.contains(thing)) continue;
            ++gone;
            // Things that were already out of the picture count as gone, but nobody could see them
            // go.
            if (!last.inFrustum) continue;
            ++goneAhead;
            const auto buildings = FindAll<Occluders>(Search::All);
            std::vector<bool> seen;
            for (Vec3 side : outline)
                seen.push_back(!IsBlocked(last.eye, last.body.Center() + side * last.body.Extents(), buildings));
            if (inPlainView(seen)) seenGoing.push_back(Distance(last.body.Center(), last.eye));
        }
        for (const auto& [thing, body] : drawnNow) drawn[thing] = {body, eyes.position(), view.Touches(body)};
    }

    // goneAhead counts the part of gone that was in the picture, hidden or not. The test needs
    // both to be well above zero, or an empty seenGoing would prove nothing.
    int gone = 0, goneAhead = 0;
    /// How far away each of those in plain view was.
    std::vector<float> seenGoing;

private:
    struct Sighting {
        Bounds body;
        Vec3 eye;
        bool inFrustum;
    };

    /// Something solid stands between: a building as it is drawn, however far, or anything with a collider near him.
    static bool IsBlocked(Vec3 eye, Vec3 point, const std::vector<Ref<Occluders>>& buildings) {
        // Colliders are asked first; the building boxes are searched only when no collider is in
        // the way.
        if (CastLine(eye, point, MaskOf(Layer::Default), Triggers::Ignore)) return true;
        return std::ranges::any_of(buildings, [&](const Occluders* group) {
            // An entry may be null or no longer live, so both are ruled out before its boxes are
            // read.
            return group && group->IsLive() &&
                   std::ranges::any_of(group->boxes, [&](const Bounds& box) { return Crosses(eye, point, box); });
        });
    }

    std::vector<Vec3> outline;
    Judge inPlainView;
    std::map<const Object*, Sighting> drawn;
};

TEST_F(Streets, NoCarOrPasserByVanishesInPlainViewDownALongAvenue) {
    StartAs(Robber, AtTheFootOfTheLongestAvenue());
    Rules().PauseSingleplayer();
    Rules().ResumeSingleplayer();

    // Points on the top of the bounds, as shares of their half size. Any corner of a car that shows is seen; a person
    // counts only when a building's edge is not right beside him, which the game may judge from a little aside.
    Departures cars({{0, 0.8f, 0}, {0.8f, 0.8f, 0.8f}, {-0.8f, 0.8f, 0.8f}, {0.8f, 0.8f, -0.8f}, {-0.8f, 0.8f, -0.8f}},
                    [](const std::vector<bool>& seen) { return std::ranges::count(seen, true) > 0; });
    // The side points lie four half sizes out, well beside the person, and all five must be clear
    // for him to count as seen.
    Departures people({{0, 1, 0}, {4, 1, 0}, {-4, 1, 0}, {0, 1, 4}, {0, 1, -4}},
                      [](const std::vector<bool>& seen) { return std::ranges::count(seen, false) == 0; });
    float lowest = plan::streetLevel;
    beforeEachFrame.emplace_back([&] {
        std::map<const Object*, Bounds> drawnCars, drawnPeople;
        for (const VehicleStreamer::VehicleData& entry : VehicleStreamer::Instance()->spawnedVehicles) {
            Renderer& paint = *entry.vehicleInfo->car_Color_Parts[0];
            // A car whose paint is no longer live is left out, which makes Watch treat it as
            // departed even if its entry remains in the list.
            if (!paint.IsLive()) continue;
            drawnCars[&entry.vehicleInfo->object()] = paint.WorldBounds();
            // Starts at street level and can only sink, so one car that drops at any time during
            // the run stays on record.
            lowest = std::min(lowest, entry.vehicleInfo->position().y);
        }
        for (const AICharacterController* person : Actors().pedsLoaded) {
            if (person->object().IsActive())
                drawnPeople[&person->object()] =
                    Bounds::Around(person->position() + Vec3::up * 0.9f, {0.5f, 1.8f, 0.5f});
        }
        cars.Watch(std::move(drawnCars), *Controller().PlayerCamera);
        people.Watch(std::move(drawnPeople), *Controller().PlayerCamera);
    });
    RunFor(90);
    beforeEachFrame.pop_back();
    EXPECT_THAT(cars.seenGoing, testing::IsEmpty()) << "metres away, cars vanish in plain view";
    EXPECT_THAT(people.seenGoing, testing::IsEmpty()) << "metres away, people vanish in plain view";
    EXPECT_GT(cars.gone, 12) << "cars that drive away are taken off the streets";
    EXPECT_GT(cars.goneAhead, 6) << "some of them ahead of him";
    EXPECT_GT(people.goneAhead, 6);
    EXPECT_GT(lowest, plan::streetLevel - 1) << "a car falls through the road";
}

TEST_F(Streets, LightsTakeTurnsAndACarWaitsForGreen) {
    StartOnAnEmptyStreet(Robber, OnPavement(55));
    const RoadIntersection& junction = *Traffic().FindNearestRoadIntersection({80, 0, streetZ});
    const RoadCheckpoint& eastbound = *Traffic().FindNearestRoadCheckpoint(InEastboundLane(70).position);
    const RoadCheckpoint& northbound = *Traffic().FindNearestRoadCheckpoint({82, plan::streetLevel, streetZ - 10});
    // Returns the moment at which the light is found in that colour, which is at once if it
    // already has it.
    const auto waitFor = [&](TrafficColor colour) {
        WaitUntil("the light", [&] { return eastbound.getTrafficColor() == colour; }, 45);
        return Time::Now();
    };

    // Waiting for green first makes sure that the yellow is caught as it begins and not halfway
    // through, since the later times are counted from it.
    waitFor(TrafficColor::Green);
    const float yellow = waitFor(TrafficColor::Yellow);
    VehicleInfo& car = SendAlong(VehicleStreamer::civilianCar, InEastboundLane(30));
    EXPECT_EQ(northbound.getTrafficColor(), TrafficColor::Red);
    EXPECT_NEAR(waitFor(TrafficColor::Red) - yellow, 3, 0.1f);
    // The crossing road gets its green as soon as this one turns red.
    EXPECT_EQ(northbound.getTrafficColor(), TrafficColor::Green);

    // Red began 3 s after yellow and ends 23 s after it, so at 19 s the car must still be
    // standing, with about 4 s to go.
    RunFor(16);
    EXPECT_LT(SpeedOf(car), 0.3f);
    EXPECT_NEAR(junction.position().x - car.position().x, 15, 4) << "it waits before the crossing";
    EXPECT_NEAR(car.position().z, streetZ - plan::laneOffset, 0.3f);
    ShotFrom("waiting-at-red", {52, 7, streetZ - 5}, junction.position());

    // 3 s of yellow and 20 s of red, both counted from the start of yellow.
    EXPECT_NEAR(waitFor(TrafficColor::Green) - yellow, 23, 0.1f);
    RunFor(9);
    EXPECT_GT(Distance(car.position(), InEastboundLane(65).position), 20);
}

TEST_F(Streets, ACivilianCarStandsWhenRammedFleesWhenShotAndCanBeTaken) {
    StartOnAnEmptyStreet(Robber);
    GiveWeapon(pistol, 60);
    GiveItem(SpecialItem::Fuel, 2);
    // He faces west in the eastbound lane, so driving straight on meets the victim head on.
    EnterVehicle(Park(VehicleStreamer::civilianCar, {{60, plan::streetLevel, streetZ - plan::laneOffset}, plan::west}));
    VehicleInfo& victim = SendAlong(VehicleStreamer::civilianCar, InEastboundLane(10));
    PressKey(Key::W);
    WaitUntil("the crash", [&] { return victim.carAI->aiTrafficDriving->pauseDriving > 0; }, 10);
    ReleaseKey(Key::W);
    PressKey(Key::Space);
    RunFor(8);
    ReleaseKey(Key::Space);
    EXPECT_LT(SpeedOf(victim), 0.3f);
    // Ramming a civilian car does not make him wanted.
    EXPECT_EQ(WantedLevel(), 0);

    // With the wreck out of its way, across the street where the victim cannot run into it, it drives on.
    Controller().currentVehicle->transform().SetPosition({60, plan::streetLevel, streetZ - plan::parkingOffset});
    // With the way clear it still stands for a moment, which shows that the pause holds it and not
    // the wreck.
    RunFor(1);
    EXPECT_LT(SpeedOf(victim), 0.3f);
    WaitUntil("it to drive on", [&] { return SpeedOf(victim) > 2; }, 5);

    LeaveVehicle();
    DrawWeapon(pistol);
    // Aims afresh each frame, because the car may move off between the shots.
    beforeEachFrame.emplace_back([&] { Face(victim.position() + Vec3::up * 0.7f); });
    Fire(3);
    beforeEachFrame.pop_back();
    EXPECT_EQ(victim.carAI->currentAIType, Mode::RunFromPlayer);
    // The next car starts in the same lane, so this one has to be far away first.
    WaitUntil("its escape", [&] { return Distance(victim.position(), Here()) > 120; }, 40);

    VehicleInfo& prize = SendAlong(VehicleStreamer::civilianCar, InEastboundLane(10));
    // Keeps the car standing so that he can get in; the driver's flight and the car's rest are
    // then measured from one place.
    prize.carAI->aiTrafficDriving->pauseDriving = 60;
    RunFor(4);
    EnterVehicle(prize);
    // The street was empty of people, so the only one loaded is the driver who was put out.
    ASSERT_EQ(Actors().LoadedPedsCount(), 1);
    const AICharacterController& driver = *Actors().pedsLoaded[0];
    EXPECT_LT(Distance(driver.position(), prize.position()), 7);
    EXPECT_TRUE(CanTap("Gas"));
    Shot("car-stolen");
    const Vec3 stoodAt = prize.position();
    RunFor(4);
    EXPECT_GT(Distance(driver.position(), stoodAt), 8);
    EXPECT_EQ(driver.characterInfo->CurrentMovement(), MovementType::running);
    // The stolen car stays where it was, since its own driving is switched off.
    EXPECT_TRUE(Near(prize.position(), stoodAt, 0.3f));
    EXPECT_FALSE(prize.carAI->IsEnabled());

    const auto useCanister = [&] {
        TapKey(Key::Q);
        Tap("Fuel canister");
    };
    GiveWeapon(smg, 60);
    DrawWeapon(smg);
    prize.SetFuel(50);
    useCanister();
    WaitForText("Vehicle fueled!", 1);
    // A canister adds 15 to the 50 set above; the tolerance leaves room for fuel burnt meanwhile.
    EXPECT_NEAR(prize.GetFuel(), 65, 0.2f);
    LeaveVehicle();
    EXPECT_LT(Distance(Here(), prize.position()), 2.5f);
    EXPECT_EQ(Weapons().CurrentIndex(), smg);
    Fire();
    // The second of the two canisters. He still has one, so the refusal is about being on foot and
    // not about an empty bag.
    useCanister();
    WaitForText("You need to drive a vehicle!", 1);
}

TEST_F(Streets, AFleeingCarGoesOnFromGoalToGoalAndARouteFollowsTheLanes) {
    StartOnAnEmptyStreet(Robber);
    VehicleInfo& car = SendAlong(VehicleStreamer::civilianCar, InEastboundLane(10));
    CarAI& hub = *car.carAI;
    hub.MakeRunFromPlayer(Game().Player);
    WaitUntil("a goal", [&] { return hub.aiDriveToCheckpoint->IsEnabled(); }, 3);
    // The streets stay loaded round a player who floats above the car.
    Game().playerPosition->UpdatePosition(false);
    // This hook is not popped: it keeps him above the car for the rest of the test, the route
    // included.
    beforeEachFrame.emplace_back(
        [&] { Game().playerPosition->transform().SetPosition(car.position() + Vec3::up * 30); });
    for (int leg = 0; leg < 3; ++leg) {
        // A copy, so that the wait below notices when the car's goal changes.
        const Vec3 goal = hub.aiDriveToCheckpoint->TargetCheckpoint();
        WaitUntil("its next goal", [&] { return hub.aiDriveToCheckpoint->TargetCheckpoint() != goal; }, 60);
        // Being near the old goal when the new one comes shows that it was reached and not given
        // up.
        EXPECT_LT(Distance(car.position(), goal), 20);
    }

    const Vec3 from = plan::Junctions().front().position, to = plan::Junctions().back().position;
    hub.MakeTrafficDrivingToLocation(from, to);
    // The route is not there at once, and the optional may only be dereferenced after this wait.
    WaitUntil("the route", [&] { return hub.currentTrafficPath.has_value(); }, 2);
    const std::vector<Vec3>& route = *hub.currentTrafficPath;
    EXPECT_TRUE(Near(route.front(), from, 3));
    EXPECT_TRUE(Near(route.back(), to, 8));
    float length = 0;
    for (int i = 1; i < Count(route); ++i) length += Distance(route[i - 1], route[i]);
    // Compares with the way along a grid of streets, not the straight line. For 300 m east and 400
    // m north the grid way is 700 m, so the route may be up to 875 m.
    EXPECT_LT(length, 1.25f * (std::abs(to.x - from.x) + std::abs(to.z - from.z)));
}

TEST_F(Streets, ARammedPatrolCarChasesARobberAndOnlyHonksAtACop) {
    for (const int team : {Cop, Robber}) {
        // The cop's game is ended before the robber's begins; the first round has none to quit.
        if (team == Robber) Quit();
        StartOnAnEmptyStreet(team);
        EnterVehicle(
            Park(VehicleStreamer::civilianCar, {{60, plan::streetLevel, streetZ - plan::laneOffset}, plan::west}));
        VehicleInfo& patrol = SendAlong(VehicleStreamer::policeCar, InEastboundLane(10));
        PressKey(Key::W);
        WaitUntil("the siren", [&] { return patrol.policeSiren->IsStarted(); }, 10);
        ReleaseKey(Key::W);
        EXPECT_EQ(patrol.policeSiren->IsLightsOnly(), team == Cop);
        EXPECT_EQ(WantedLevel(), team == Robber ? 1 : 0);
        // Long enough for the honk at a cop to end, while the siren of a chase goes on.
        RunFor(1.2f);
        EXPECT_EQ(patrol.policeSiren->IsStarted(), team == Robber);
        EXPECT_EQ(patrol.carAI->CopOnDuty(), team == Robber);
    }
}

TEST_F(Streets, SomeoneWhoRunsStraightAtALampPostGoesRoundIt) {
    StartOnAnEmptyStreet(Cop);
    // The smallest distance picks the lamp post nearest to x = 50 on the pavement; there must be
    // at least one for min to be valid.
    const Vec3 post = std::ranges::min(FindAll<LightHitDestroy>(), {}, [](const LightHitDestroy* prop) {
                          return Distance(prop->position(), OnPavement(50).position);
                      })->position();
    // Start and refuge lie 1.5 m on either side of the post, so the straight way between them
    // leads right through it.
    const Vec3 along = Vec3::right * 1.5f;
    AICharacterController& runner = PutCivilian({post - along, plan::east});
    runner.SendToObjective(&NewObject("Refuge", post + along));

    float nearest = 1;
    const auto isGone = [&] {
        nearest = std::min(nearest, Distance(runner.position(), post));
        // Nobody runs 100 m in the 2 s allowed. Such a distance means that he was taken away on
        // arrival.
        return Distance(runner.position(), post) > 100;
    };
    WaitUntil("him to get there", isGone, 2);
    EXPECT_GT(nearest, 0.3f);
}

TEST_F(Streets, TenMinutesOfTownLifeRunWithoutAJamOrAStray) {
    StartAs(Cop);
    struct Trail {
        Vec3 position;
        float since = 0;
    };
    std::map<const Object*, Trail> trails;
    // Seconds since the mover last got more than 2 m from its mark. Shuffling 1.5 m to and fro
    // therefore still counts as standing.
    const auto secondsInPlace = [&](const Object& mover) {
        Trail& trail = trails[&mover];
        if (Distance(trail.position, mover.position()) > 2) trail = {mover.position(), Time::Now()};
        return Time::Now() - trail.since;
    };
    // Compared again at the end: the same number of children means that people were reused and not
    // piled up.
    const int people = Actors().object().ChildCount();

    int carSeconds = 0;
    for (const plan::Spot& corner : plan::RobberSpawns()) {
        PlacePlayer(corner);
        for (int second = 0; second < 100; ++second) {
            RunFor(1);
            // One who streams out and in again, perhaps where he went out, starts a new trail.
            const std::vector<VehicleInfo*> cars = DrivenCars();
            std::erase_if(trails, [&](const auto& trail) {
                const auto isIt = [&](const Component* mover) { return &mover->object() == trail.first; };
                return std::ranges::none_of(cars, isIt) && std::ranges::none_of(Actors().pedsLoaded, isIt);
            });
            for (const VehicleInfo* car : cars) {
                const std::string where = testing::PrintToString(car->position());
                ++carSeconds;
                // A wait at the lights lasts 23 s, and 40 s would make it give up its lane.
                if (secondsInPlace(car->object()) > 38) {
                    ADD_FAILURE() << "a jam at " << where;
                    // Forgetting the trail starts the count again, so a lasting jam is reported
                    // every 38 s or so and not every second.
                    trails.erase(&car->object());
                }
                // Only cars in ordinary traffic are held to the road; one in another mode may
                // leave it.
                if (car->carAI->currentAIType == Mode::TrafficCar) ASSERT_TRUE(plan::IsRoad(car->position())) << where;
            }
            for (const AICharacterController* person : Actors().pedsLoaded) {
                const std::string where = testing::PrintToString(person->position());
                ASSERT_LT(secondsInPlace(person->object()), 12) << "someone is stuck at " << where;
                ASSERT_NEAR(person->position().y, plan::groundLevel, 0.1f) << where;
                // The lot is shrunk by 1 m on each side, so cutting its edge is allowed and
                // walking into it is not.
                ASSERT_FALSE(plan::LotAt(person->position()) &&
                             plan::LotAt(person->position())->area.Grown(-1).Contains(person->position()))
                    << where;
            }
        }
    }
    // 4800 is what eight cars at each of 600 one-second checks would add up to, so the streets
    // cannot pass by being empty.
    EXPECT_GT(carSeconds, 600 * 8);
    EXPECT_EQ(Actors().object().ChildCount(), people);
}

}  // namespace
}  // namespace corvadine
