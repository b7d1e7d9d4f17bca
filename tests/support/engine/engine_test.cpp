/*
 * Brings up an engine for a test, steps it frame by frame and tears it down again. The constructor
 * sets the options and catches the log, so a derived fixture can still change the options before
 * `SetUp` starts the engine. The running helpers all go through `RunFrames`, which calls the
 * `beforeEachFrame` actions and then advances by one fixed step. Log lines reach `OnLog`, which
 * keeps warnings and turns unexpected errors into failures.
 */
#include "support/engine/engine_test.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/text.h"
#include "platform/services/shell.h"

namespace corvadine {
namespace {

/// Mesa leaks a little. The leak checker can only excuse that by the driver's name, which goes when it is unloaded.
void KeepDriversLoaded() {
    // The names are copied, since those that the callback gets belong to the loader.
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &loaded);
    // `RTLD_NOLOAD` finds only what is already in memory, and `RTLD_NODELETE` keeps it there
    // through later calls of `dlclose`.
    for (const std::string& library : loaded) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The one seed of every stream of chance in a test. CORVADINE_SEED=N runs the tests on another, to see that they hold
/// for what they name and not for one run of the dice.
std::uint64_t TestSeed() {
    const char* wish = std::getenv("CORVADINE_SEED");
    const std::optional<int> seed = wish ? ParseInt(wish) : std::nullopt;
    if (wish && !seed) Fatal(fmt::format("CORVADINE_SEED must be a number, not {}", wish));
    return static_cast<std::uint64_t>(seed.value_or(1));
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "corvadine-test-XXXXXX") {
    // `mkdtemp` writes over the six X's in place, so `path` holds the real name afterwards.
    if (!mkdtemp(path.data())) Fatal("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::filesystem::remove_all(path);
}

EngineTest::EngineTest() {
    options.dataDir = dataDir.Path();
    options.display = std::getenv("CORVADINE_SHOTS") ? EngineOptions::Display::Offscreen : EngineOptions::Display::None;
    options.sound = SoundOutput::None;
    options.randomSeed = TestSeed();
    options.repeatable = true;
    SetLogSink([this](LogLevel level, std::string_view line) { OnLog(level, line); });
}

EngineTest::~EngineTest() {
    // The engine stops while the sink is still set, so errors logged on the way down count too.
    // The sink holds `this` and must be cleared before the fixture is gone.
    StopEngine();
    SetLogSink(nullptr);
    for (const ExpectedError& error : expectedErrors) EXPECT_TRUE(error.seen) << "never logged: " << error.text;
}

void EngineTest::StartEngine() {
    StopEngine();
    auto started = Engine::Start(options);
    if (!started) Fatal(started.failure().reason);
    engine = std::move(*started);
}

void EngineTest::StopEngine() {
    // This has to come before the reset, after which the drivers may already be unloaded.
    if (engine && options.display != EngineOptions::Display::None) KeepDriversLoaded();
    engine.reset();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        for (const auto& action : beforeEachFrame) action();
        engine->RunFrame(1.f / static_cast<float>(Shell::FrameCap()));
    }
}

void EngineTest::RunFor(float seconds) {
    // Frame times added up can end a hair short of the goal. The 0.1 ms taken off keeps that from
    // costing one more frame.
    const double end = Time::PreciseNow() + seconds - 1e-4;
    while (Time::PreciseNow() < end) RunFrames();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    const double end = Time::PreciseNow() + timeoutSeconds;
    // The condition is tested before the clock: one that already holds runs no frame, and one that
    // comes true in the last frame still counts.
    while (!condition()) {
        if (Time::PreciseNow() >= end) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::OnLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
    if (level != LogLevel::Error) return;
    // The first expectation that fits takes the line. It stays in the list, so it excuses repeats
    // of the same error as well.
    for (ExpectedError& error : expectedErrors) {
        if (!ContainsText(line, error.text)) continue;
        error.seen = true;
        return;
    }
    ADD_FAILURE() << "logged error: " << line;
}

void PrintTo(Vec2 v, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f})", v.x, v.y);
}

void PrintTo(Vec3 v, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    const float distance = Distance(actual, expected);
    return ::testing::AssertionResult(distance <= tolerance)
           << ::testing::PrintToString(actual) << " is " << distance << " from " << ::testing::PrintToString(expected);
}

}  // namespace corvadine
