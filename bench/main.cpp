/*
 * Runs one scenario or all of them through GoogleTest and prints the reported figures as a table
 * or as JSON. The scenario's name is checked against the registered tests before any of them runs,
 * and failures go to standard error, apart from the figures. After a run, the exit code is 0 only
 * if no scenario failed and every figure keeps its budget.
 */
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include "bench.h"

namespace {

using corvadine::Figure;

/// Says on standard error why a scenario could not be played to its end.
class FailurePrinter final : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) fmt::print(stderr, "{}\n", result.message());
    }
};

/// By the names that the command line knows them by.
std::map<std::string, std::string> Scenarios() {
    std::map<std::string, std::string> scenarios;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < all.total_test_suite_count(); ++suite) {
        for (int test = 0; test < all.GetTestSuite(suite)->total_test_count(); ++test) {
            const std::string name = all.GetTestSuite(suite)->GetTestInfo(test)->name();
            scenarios[CLI::detail::to_lower(name)] = name;
        }
    }
    return scenarios;
}

const char* LimitOf(const Figure& figure) {
    return figure.limit == Figure::Limit::AtMost ? "at most" : "at least";
}

void PrintTable(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
        // The value is rounded for show, but IsMet judges it in full: 1.504 against at most 1.5
        // prints as 1.5 and MISSED.
        fmt::print("{:<10} {:<50} {:>9.6g} {:<10} {:>8} {:<6g} {}\n", figure.scenario, figure.name,
                   std::round(figure.value * 100) / 100, figure.unit, LimitOf(figure), figure.budget,
                   figure.IsMet() ? "ok" : "MISSED");
    }
}

void PrintJson(const std::vector<Figure>& figures) {
    std::vector<std::string> rows;
    for (const Figure& figure : figures) {
        // Texts go in unescaped, so names and units must contain no quote or backslash.
        rows.push_back(fmt::format(
            R"(  {{"scenario": "{}", "figure": "{}", "value": {:.3f}, "unit": "{}", "limit": "{}", "budget": {}, "met": {}}})",
            figure.scenario, figure.name, figure.value, figure.unit, LimitOf(figure), figure.budget, figure.IsMet()));
    }
    fmt::print("[\n{}\n]\n", fmt::join(rows, ",\n"));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest();
    const auto scenarios = Scenarios();
    std::string scenario;
    bool json = false;
    CLI::App app("Measures Corvadine 3 against its budgets, and exits with 1 when one is missed.");
    // transform() replaces `BUSY` by the matching key `busy`, which `at` below turns into the
    // test's own name, Busy.
    app.add_option("scenario", scenario, "Runs only this one")->transform(CLI::IsMember(scenarios, CLI::ignore_case));
    app.add_flag("--json", json, "Prints the figures for machines");
    CLI11_PARSE(app, argc, argv);

    if (!scenario.empty()) GTEST_FLAG_SET(filter, "*." + scenarios.at(scenario));
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands the printer over, so it must be deleted here; Append in turn takes ownership
    // of the new one.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    const bool played = RUN_ALL_TESTS() == 0;

    (json ? PrintJson : PrintTable)(corvadine::Figures());
    return played && std::ranges::all_of(corvadine::Figures(), &Figure::IsMet) ? 0 : 1;
}
