/*
 * Measures what the city costs: the time to enter it, the worst frame while crossing it, the
 * drawing rate on each preset, and memory over many visits. Load and Streaming run the engine's
 * frames themselves, so that they control the clock and what is timed, while Drawing and Memory
 * use the shared frame helpers. Memory is read from the kernel, so it covers the whole process.
 */
#include <malloc.h>

#include <fstream>
#include <thread>

#include "bench.h"
#include "content/plan/island.h"
#include "core/game_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/graphics.h"
#include "platform/scene/time.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr int sportsCar = 109;
/// One straight road runs the length of the island.
constexpr plan::Spot southEnd{{-10 + plan::laneOffset, plan::streetLevel, -285}, plan::north};
constexpr float northEnd = 680;

/// A line of the kernel's account of this process, in MiB.
double Memory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // Reads a number only after the wanted word, so `VmHWM:` followed by 358400 gives 350. The
        // colon is part of the word, and the caller must pass it.
        if (double kibibytes = 0; word == field && status >> kibibytes) return kibibytes / 1024;
    }
    Fatal("the system does not say how much memory is in use");
}

/// So that the scenarios before this one do not count.
void ForgetPeakMemory() {
    // Freed heap goes back to the system first; otherwise it could stay resident and count in the
    // new peak.
    malloc_trim(0);
    // Writing 5 here makes Linux reset VmHWM to the present resident size.
    std::ofstream("/proc/self/clear_refs") << 5;
}

double MemoryInUse() {
    malloc_trim(0);
    return Memory("VmRSS:");
}

}  // namespace

TEST_F(Bench, Load) {
    StopWaitingForWorkers();
    OpenMenuDrawing(Preset::High);
    // Frames take their real time here, as the game waits for some things by the clock.
    auto nextFrame = std::chrono::steady_clock::now(), lastFrame = nextFrame;
    const auto playFrame = [&] {
        std::this_thread::sleep_until(nextFrame);
        const auto now = std::chrono::steady_clock::now();
        // Counted from this frame's start and not from the last due time, so a slow frame is not
        // followed by a burst of hurried ones.
        nextFrame = now + std::chrono::microseconds(1'000'000 / 60);
        engine->RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        engine->Draw();
    };
    for (int frame = 0; frame < 60; ++frame) playFrame();

    const double milliseconds = MillisecondsFor([&] {
        GameController::Instance()->LoadSingleplayer(Robber);
        // If the player never gets ready, the loop gives up after 60 seconds, and the figure
        // misses its budget of 3 by far.
        const float deadline = Time::Real() + 60;
        while (!(GameManager::Instance() && Game().playerReady) && Time::Real() < deadline) playFrame();
    });
    AtMost("team button to control in the city", milliseconds / 1000, 3, "s");
}

TEST_F(Bench, Streaming) {
    StopWaitingForWorkers();
    StartAs(Robber, plan::Spot{southEnd.Offset(7.5f, plan::kerbHeight, 0)});
    KeepAlive();
    EnterVehicle(PlaceVehicle(sportsCar, southEnd));

    // Held to its lane at more than any car's top speed, it goes through whatever traffic is in the way.
    constexpr float metresPerSecond = 60, frameTime = 1.f / 60;
    RigidBody& body = Vehicle().Body();
    body.SetKinematic(true);
    Timings frames;
    // One metre a frame, from about -285 to 680, makes some 965 frames.
    for (Vec3 at = body.Position(); at.z < northEnd; at.z += metresPerSecond * frameTime) {
        body.MovePosition(at);
        // Run by hand, and outside the timed part, so that the 2 ms sleep for the workers is not
        // counted.
        for (const auto& action : beforeEachFrame) action();
        frames.Add(MillisecondsFor([this] { engine->RunFrame(frameTime); }));
    }
    AtMost("worst frame crossing the city at top speed", frames.Percentile(100), 12, "ms");
}

TEST_F(Bench, Drawing) {
    constexpr int warmUpFrames = 30, timedFrames = 240;
    const struct {
        Preset preset;
        const char* name;
        double leastRate;
    } presets[] = {{Preset::Low, "low", 60}, {Preset::Medium, "default", 50}, {Preset::High, "high", 35}};
    for (const auto& [preset, name, leastRate] : presets) {
        OpenMenuDrawing(preset);
        StartBusyStreet();
        engine->TakePicture();
        const auto draw = [this] { engine->Draw(); };
        TimeFrames(warmUpFrames, draw);
        // The mean is in milliseconds and covers simulating and drawing together: 20 ms makes 50
        // frames/s.
        const double rate = 1000 / TimeFrames(timedFrames, draw).Mean();
        AtLeast(fmt::format("a busy street on {} graphics", name), rate, leastRate, "frames/s");
        if (preset != Preset::Low) continue;

        DrawStatistics most;
        for (float yaw = 0; yaw < 360; yaw += 30) {
            Face(plan::Spot{Here(), yaw}.Offset(0, 1, 30));
            RunFrames(2);
            const DrawStatistics drawn = Graphics::Current().ComposeFrame().Statistics();
            // Each maximum is kept by itself, so the two may come from different directions among
            // the twelve.
            most = {std::max(most.triangles, drawn.triangles), std::max(most.drawCalls, drawn.drawCalls)};
        }
        AtMost("most in view there, looking all round", most.triangles, 80'000, "triangles");
        AtMost("most draw calls there", most.drawCalls, 250, "calls");
    }
}

TEST_F(Bench, Memory) {
    constexpr int visits = 20;
    constexpr float secondsInVisit = 180;
    StopEngine();
    ForgetPeakMemory();
    OpenMenuDrawing(Preset::High);
    double settled = 0;
    for (int visit = 1; visit <= visits; ++visit) {
        StartAs(Robber);
        KeepAlive();
        for (const plan::Spot& spawn : plan::RobberSpawns()) {
            PlacePlayer(spawn);
            // All spawns together share the 180 seconds, so 20 visits make the hour.
            RunFor(secondsInVisit / static_cast<float>(plan::RobberSpawns().size()));
            for (float yaw : {0.f, 120.f, 240.f}) {
                Face(plan::Spot{Here(), yaw}.Offset(0, 1, 30));
                RunFrames();
                engine->TakePicture();
            }
        }
        // What is made once and kept, such as shaders and models, is there by the end of the second visit.
        if (visit == 2) settled = MemoryInUse();
        // The last visit stays in the city, so that the final reading is taken in the same state
        // as the settled one.
        if (visit == visits) break;
        KeepAlive(false);
        GameController::Instance()->LoadMainMenu();
        WaitUntil("the menu", [] { return GameController::Instance()->mainMenu; });
    }
    AtMost("peak memory, drawing included", Memory("VmHWM:"), 350, "MiB");
    AtMost("growth over an hour and 20 city visits", 100 * (MemoryInUse() / settled - 1), 5, "%");
}

}  // namespace corvadine
