/*
 * Checks static text, level and weapon-order helpers by calling them directly, without starting
 * the game.
 */
#include <gmock/gmock.h>

#include "core/game_controller.h"
#include "net/model/levels.h"

namespace corvadine {
namespace {

TEST(BadWords, CountOnlyAsWholeWordsInAnyCase) {
    // In the last text the word is first met inside a longer one, so the search must go on past
    // that.
    for (const char* text : {"CRAP!", "you dummy", "(escort)", "oh Bloody Hell.", "scrap crap"}) {
        EXPECT_TRUE(GameController::BadWordFilter(text)) << text;
    }
    // Letters, an underscore or an accented letter beside the word make it part of another, and a
    // second space breaks up a phrase.
    for (const char* text : {"", "scrapyard", "class pass", "bloody  hell", "crap_", "écrap"}) {
        EXPECT_FALSE(GameController::BadWordFilter(text)) << text;
    }
}

TEST(Names, RunsOfSpacesBecomeOne) {
    EXPECT_EQ(GameController::NameCorrect("  a   b c "), " a b c ");
    EXPECT_EQ(GameController::NameCorrect(""), "");
}

TEST(Levels, TellHowFarItIsToTheNext) {
    // The first level takes 10 kills and the next 11: at 15 kills, 5 of the 11 are done and 6 are
    // left.
    const struct {
        int kills, needed;
        float percent;
    } cases[] = {{0, 10, 0}, {9, 1, 0.9f}, {10, 11, 0}, {15, 6, 5.f / 11}};
    for (const auto& [kills, needed, percent] : cases) {
        EXPECT_EQ(GetKillsForNextLevel(kills).needed, needed) << kills;
        EXPECT_FLOAT_EQ(GetKillsForNextLevel(kills).percent, percent) << kills;
    }
}

TEST(Times, HaveAtLeastTwoDigitsInEachPlace) {
    EXPECT_EQ(GameController::TimeToString(59, true), "00 : 59");
    // 6000 seconds are 100 minutes: this form has no hours and lets the minutes grow. The flag
    // only adds spaces around the colon.
    EXPECT_EQ(GameController::TimeToString(6000, false), "100:00");
    EXPECT_EQ(GameController::TimeToStringFull(3725), "01:02:05");
}

TEST(Weapons, AreListedFromTheMildestUp) {
    EXPECT_THAT(GameController::WeaponsInDisplayOrder(),
                ::testing::ElementsAre(18, 17, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 10, 11, 12, 13, 16));
}

}  // namespace
}  // namespace corvadine
