/*
 * Builds the modules in order of dependence, runs them frame by frame and takes them down again.
 * Start makes the data folder, store, modules, window and sound in turn, and a failure on the way
 * returns its reason before an Engine exists. Run paces RunFrame in real time, while a caller may
 * also step RunFrame with times of its own. Within a frame, physics steps come before updates,
 * then late updates and drawing, and the store is committed last.
 */
#include "platform/host/engine.h"

#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/base/workers.h"
#include "platform/host/window.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/services/local_game_services.h"
#include "platform/services/notifications.h"
#include "platform/services/placeholder_adverts.h"
#include "platform/services/rating_prompt.h"
#include "platform/services/shell.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui.h"
#include "platform/web/web.h"

namespace corvadine {
namespace {

using Duration = std::chrono::duration<double>;

/// Left to itself the allocator gives every thread a heap of its own, and keeps even the largest blocks once they are
/// freed. With meshes and pictures made on many threads, that comes to a quarter of the game's memory.
void KeepTheHeapCompact() {
    constexpr int largestKeptBlock = 4 << 20;
    // One arena serves all threads. New blocks of 4 MiB or more are mapped on their own and go
    // back to the system when freed, and the free top of the heap goes back once it passes 8 MiB.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * largestKeptBlock);
}

Result<> MakeDataDir(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return Failure{fmt::format("cannot use the data folder {}: {}", path, error.message())};
    return {};
}

}  // namespace

/// In order of dependence: each may use those above it, also while it shuts down.
struct Engine::Modules {
    Modules(const EngineOptions& options, std::unique_ptr<KeyValueStore> store)
        : store(std::move(store)),
          clock(Duration(std::chrono::system_clock::now().time_since_epoch()).count()),
          screen(options.width, options.height),
          shell(options.display == EngineOptions::Display::Window),
          gameServices(options.dataDir),
          web(options.repeatable),
          scenes(options.repeatable) {}

    // Members are destroyed from the bottom up, so the store is still there while the other
    // modules close.
    std::unique_ptr<KeyValueStore> store;
    Clock clock;
    Screen screen;
    Shell shell;
    LocalGameServices gameServices;
    PlaceholderAdverts adverts;
    Notifications notifications;
    RatingPrompt ratingPrompt;
    Animation animation;
    /// Opened last, as sound drivers are talkative and would bury the reason why a start has failed.
    std::optional<Audio> audio;
    Physics physics;
    NavMesh navMesh;
    Graphics graphics;
    Ui ui;
    Input input;
    /// Null when nothing is drawn.
    std::unique_ptr<Window> window;

    World world;
    Scheduler scheduler;
    Web web;
    Scenes scenes;
};

Result<std::unique_ptr<Engine>> Engine::Start(const EngineOptions& options) {
    if (const Result<> made = MakeDataDir(options.dataDir); !made) return made.failure();
    KeepTheHeapCompact();
    SeedRandom(options.randomSeed);
    auto store = KeyValueStore::Open(options.dataDir);
    if (!store) return store.failure();
    auto modules = std::make_unique<Modules>(options, std::move(*store));
    if (options.display != EngineOptions::Display::None) {
        // Opening a visible window resizes the current Screen, so the modules must exist already.
        auto window = Window::Open(options);
        if (!window) return window.failure();
        modules->window = std::move(*window);
    }
    // RunFrame uses `audio` without a check, so it must be filled before an Engine is handed out.
    modules->audio.emplace(options.sound);
    return std::unique_ptr<Engine>(new Engine(std::move(modules)));
}

Engine::Engine(std::unique_ptr<Modules> modules) : modules(std::move(modules)) {}

Engine::~Engine() {
    // Listeners run while all modules still exist. The modules themselves are destroyed after this
    // body, once the background jobs have ended.
    Shell::Quitting().Raise();
    modules->world.Clear();
    modules->scheduler.Sweep();
    FinishBackgroundJobs();
}

void Engine::Run() {
    using std::chrono::steady_clock;
    auto lastFrame = steady_clock::now();
    auto nextFrame = lastFrame;
    while (!modules->shell.WantsToQuit()) {
        if (modules->window) modules->window->PumpEvents();
        const auto now = steady_clock::now();
        // The exchange gives the time since the last frame began and notes the new start in one
        // go. The first frame gets almost none.
        RunFrame(static_cast<float>(Duration(now - std::exchange(lastFrame, now)).count()));
        // Counting from the last deadline keeps oversleeping from lowering the rate.
        nextFrame = std::max(nextFrame + std::chrono::nanoseconds(1'000'000'000 / Shell::FrameCap()), now);
        // At a cap of 60 the deadlines lie 16,666,666 ns apart. If a frame takes 40 ms, the
        // deadline after it would already be past, so it is lifted to the new frame's start and no
        // burst of frames follows to catch up.
        std::this_thread::sleep_until(nextFrame);
    }
}

void Engine::RunFrame(float elapsedSeconds) {
    Modules& m = *modules;
    m.scenes.Advance();
    m.clock.BeginFrame(elapsedSeconds);
    m.web.Advance(elapsedSeconds);
    m.gameServices.Update();
    m.adverts.Update();
    m.world.RunPendingStarts();
    m.input.Dispatch();

    RunPhysicsSteps();

    m.world.RunUpdates();
    m.scheduler.Resume(Wait::Stage::Frame);
    m.animation.Advance(Time::Delta());

    m.world.RunLateUpdates();
    m.audio->Update(Time::Delta());
    m.graphics.UpdateVisibility();
    // An offscreen window is not drawn here; its pictures come from TakePicture or an explicit
    // Draw.
    if (m.window && m.window->IsShown()) Draw();

    m.scheduler.Resume(Wait::Stage::EndOfFrame);
    m.world.EndFrame();
    m.scheduler.Sweep();
    // Comes after the other modules' turns, so that one commit covers what they stored during the
    // frame.
    m.store->Commit();
}

void Engine::Draw() {
    if (modules->window) modules->window->Show(modules->graphics.ComposeFrame());
}

std::optional<Bitmap> Engine::TakePicture() {
    if (!modules->window) return std::nullopt;
    return modules->window->Capture(modules->graphics.ComposeFrame());
}

std::optional<Bitmap> Engine::TakePicture(const Portrait& portrait, int width, int height) {
    if (!modules->window) return std::nullopt;
    return modules->window->Capture(portrait, width, height);
}

void Engine::RunPhysicsSteps() {
    Modules& m = *modules;
    // The last frame ended on poses blended for display, and the steps must go on from the
    // recorded ones.
    m.physics.RestoreStepPoses();
    // May run several times in a frame or not at all, as the clock decides. Pending starts run
    // again inside, so that they are not left waiting until after the physics step.
    while (m.clock.NextStep()) {
        m.navMesh.Step();
        m.world.RunStepUpdates();
        m.world.RunPendingStarts();
        m.physics.Step();
        m.scheduler.Resume(Wait::Stage::Step);
        m.physics.RecordStepPoses();
    }
    m.physics.ShowBlendedPoses(m.clock.StepFraction());
}

}  // namespace corvadine
