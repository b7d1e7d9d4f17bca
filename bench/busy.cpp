/*
 * Stages a gunfight in full traffic and times a minute of it, frame by frame. The Busy scenario
 * measures the simulation alone; the staging is a method of the fixture, so that a scenario that
 * draws can use the same scene.
 */
#include "bench.h"
#include "content/plan/island.h"
#include "core/singleplayer.h"
#include "world/ai/actors_manager.h"
#include "world/traffic/traffic_manager.h"

namespace corvadine {
namespace {

constexpr int carbine = 11;
constexpr int swatOfficers = 6;
constexpr int framesInAMinute = 3600;
constexpr plan::Spot downtown{{20, plan::groundLevel, 209.5f}, plan::east};

}  // namespace

void Bench::StartBusyStreet() {
    StartAs(Robber, downtown);
    KeepAlive();
    GiveWeapon(carbine, 5000);
    DrawWeapon(carbine);
    const TrafficManager& traffic = *TrafficManager::Instance();
    // Traffic fills up before the fight starts, so that the timed minute begins with the most
    // vehicles.
    WaitUntil("full traffic", [&] { return traffic.activeVehicles == traffic.maxVehicles; }, 120);

    Singleplayer::Instance()->SetRobberyInProgress(true, 3);
    for (int i = 0; i < swatOfficers; ++i) {
        // The posts are 3 apart, at offsets 2, 5, 8, 11, 14 and 17, so the officers do not start
        // inside one another.
        const Vec3 post = downtown.Offset(static_cast<float>(2 + 3 * i), 0, 30);
        ActorsManager::Instance()->SpawnSwat(post, {0, plan::west, 0}, &Me(), i % 3, false);
    }
    // The patrols arrive meanwhile.
    RunFor(25);
    // Over their heads, so that the fight lasts.
    Face(downtown.Offset(4, 5, 30));
    Press("Fire");
}

TEST_F(Bench, Busy) {
    StartBusyStreet();
    const Timings frames = TimeFrames(framesInAMinute);
    AtMost("simulating a busy frame, mean", frames.Mean(), 1.5, "ms");
    AtMost("simulating a busy frame, 99th percentile", frames.Percentile(99), 4, "ms");
}

}  // namespace corvadine
