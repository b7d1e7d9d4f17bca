#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/play.h"

namespace corvadine {

/// A measured value beside the budget that it must keep.
struct Figure {
    enum class Limit { AtMost, AtLeast };

    std::string scenario;
    std::string name;
    double value;
    Limit limit;
    double budget;
    std::string unit;

    bool IsMet() const { return limit == Limit::AtMost ? value <= budget : value >= budget; }
};

/// All that the scenarios have reported so far.
std::vector<Figure>& Figures();

/// The durations of many frames, in milliseconds.
class Timings {
public:
    void Add(double milliseconds) { samples.push_back(milliseconds); }
    double Mean() const;
    /// `Percentile(100)` is the worst.
    double Percentile(double percent) const;

private:
    std::vector<double> samples;
};

/// The real game, played as the tests play it, against the clock. `TEST_F(Bench, Name)` is the scenario "name".
class Bench : public Play {
protected:
    enum class Preset { Low, Medium, High };

    /// Starts the engine afresh so that it can draw, and opens the menu with a graphics preset chosen.
    void OpenMenuDrawing(Preset preset);
    /// Starts the engine afresh so that, as in a real game, frames do not wait for worker threads.
    void StopWaitingForWorkers();

    /// Puts a robber downtown at wanted level 3, in full traffic and under fire, with his finger on the trigger.
    void StartBusyStreet();

    static double MillisecondsFor(const std::function<void()>& work);
    /// Plays so many frames, and times each with whatever `afterFrame` does, such as drawing it.
    Timings TimeFrames(int count, const std::function<void()>& afterFrame = [] {});

    static void AtMost(std::string name, double value, double budget, std::string unit);
    static void AtLeast(std::string name, double value, double budget, std::string unit);
};

}  // namespace corvadine
