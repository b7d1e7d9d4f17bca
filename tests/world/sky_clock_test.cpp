/*
 * Checks the count of hours between two clock times against a table.
 */
#include <gtest/gtest.h>

#include "world/sky/sky_manager.h"

namespace corvadine {
namespace {

// Spans run on past midnight, so 15.5 to 3 is 11.5 hours and counts 11. A span without a whole
// hour counts 24, as 9.7 to 10 does.
TEST(SkyClock, CountsTheWholeHoursThatPassedGoingForwards) {
    const struct {
        float from, to;
        int hours;
    } cases[] = {{7 + 44 / 60.f, 17 + 54 / 60.f, 10},
                 {10, 15, 5},
                 {15.5f, 3, 11},
                 {23, 1, 2},
                 {12, 12, 24},
                 {9.7f, 10, 24},
                 {0, 23.99f, 23}};
    for (auto [from, to, hours] : cases)
        EXPECT_EQ(SkyManager::WholeHoursBetween(from, to), hours) << from << " to " << to;
}

}  // namespace
}  // namespace corvadine
