/*
 * Runs the game against a clock and gathers each measurement, with its budget, in one process-wide
 * list. Setup calls change `options` before they start the engine afresh. TimeFrames and
 * MillisecondsFor take durations, Timings condenses them, and AtMost and AtLeast append the
 * results through Report. Nothing here judges a figure, so a missed budget does not stop a
 * scenario.
 */
#include "bench.h"

#include <chrono>
#include <numeric>
#include <thread>

#include "core/profile/player_data.h"
#include "platform/render/graphics.h"

namespace corvadine {
namespace {

// Takes the scenario's name from the running test, so it may be called only while one runs;
// outside a test, current_test_info() is null.
void Report(std::string name, double value, Figure::Limit limit, double budget, std::string unit) {
    const std::string scenario = testing::UnitTest::GetInstance()->current_test_info()->name();
    Figures().push_back({scenario, std::move(name), value, limit, budget, std::move(unit)});
}

}  // namespace

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

double Timings::Mean() const {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

// Needs at least one sample. The rank is truncated, with no interpolation: of 3600 samples, 99
// gives index 3563, with 36 after it, and 100 gives the last.
double Timings::Percentile(double percent) const {
    std::vector<double> sorted = samples;
    std::ranges::sort(sorted);
    return sorted[static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1))];
}

void Bench::OpenMenuDrawing(Preset preset) {
    options.display = EngineOptions::Display::Offscreen;
    StartEngine();
    OpenMenu();
    PlayerData& profile = *PlayerData::Instance();
    const std::pair<int, Preset> flags[] = {{PlayerData::LowGraphics, Preset::Low},
                                            {PlayerData::MediumGraphics, Preset::Medium},
                                            {PlayerData::HighGraphics, Preset::High}};
    for (const auto [flag, chosenBy] : flags) {
        // Toggles only what differs, so exactly one of the three flags ends up set, whatever the
        // profile held before.
        if (profile.GetBoolSetting(flag) != (chosenBy == preset)) profile.ToggleBoolSetting(flag);
    }
    Graphics::SetEconomy(preset == Preset::Low);
}

void Bench::StopWaitingForWorkers() {
    options.repeatable = false;
    // The game's clock must not run away from the workers.
    beforeEachFrame.emplace_back([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    StartEngine();
}

double Bench::MillisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Timings Bench::TimeFrames(int count, const std::function<void()>& afterFrame) {
    Timings timings;
    for (int frame = 0; frame < count; ++frame) {
        timings.Add(MillisecondsFor([&] {
            RunFrames();
            afterFrame();
        }));
    }
    return timings;
}

void Bench::AtMost(std::string name, double value, double budget, std::string unit) {
    Report(std::move(name), value, Figure::Limit::AtMost, budget, std::move(unit));
}

void Bench::AtLeast(std::string name, double value, double budget, std::string unit) {
    Report(std::move(name), value, Figure::Limit::AtLeast, budget, std::move(unit));
}

}  // namespace corvadine
