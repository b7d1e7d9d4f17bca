/*
 * Checks when full-screen adverts may interrupt play, by back-dating the time of the last one
 * instead of waiting. The fixture offers two occasions, closing the weapons menu and returning to
 * the main menu, and each reports whether an advert shows.
 */
#include "content/plan/island.h"
#include "core/custom_ads_manager.h"
#include "core/game_controller.h"
#include "core/singleplayer.h"
#include "platform/scene/time.h"
#include "support/play.h"

namespace corvadine {
namespace {

class Interstitials : public Play {
protected:
    // A reference, so that tests can both set the time and read what the game made of it.
    static float& LastShown() { return CustomAdsManager::Instance()->lastInterstitial; }

    /// Closing the weapons menu is a break in play.
    bool TakeABreak() {
        TapKey(Key::Q);
        RunFor(0.3f);
        TapKey(Key::Q);
        RunFor(0.3f);
        return AdvertShows();
    }

    bool ReturnToTheMenu() {
        GameController::Instance()->LoadMainMenu();
        WaitUntil("the menu", [] { return GameController::Instance()->mainMenu; });
        RunFrames(10);
        return AdvertShows();
    }
};

TEST_F(Interstitials, OnADesktopNoneComesBetweenThePlayerAndTheGame) {
    StartAs(Robber);
    EmptyTheStreets();
    // Long enough ago for an advert to be due, but FillEveryAdvert has not been called here.
    LastShown() = Time::Now() - 901;
    EXPECT_FALSE(TakeABreak());
    Me().GiveDamage(200, nullptr, true);
    WaitForRespawn();
    EXPECT_TRUE(CanTap("Stick"));
    EXPECT_FALSE(ReturnToTheMenu());
    EXPECT_TRUE(CanTap("Robbers"));
}

TEST_F(Interstitials, WaitForAQuietBreakAQuarterOfAnHourApart) {
    StartAs(Robber);
    FillEveryAdvert();
    EmptyTheStreets();
    // TakeABreak itself lasts 0.6 s, so the age stays below 900.
    LastShown() = Time::Now() - 890;
    EXPECT_FALSE(TakeABreak());

    // A break while wanted moves the time 5 s on, so the age drops from about 901.6 to 896.6. The
    // next break ends near 897.2, too early; 4 s more and another break bring about 901.8.
    const float overdue = LastShown() = Time::Now() - 901;
    Singleplayer::Instance()->SetWantedLevel(1);
    EXPECT_FALSE(TakeABreak());
    EXPECT_FLOAT_EQ(LastShown(), overdue + 5);
    Singleplayer::Instance()->ClearWantedLevel(false, false);
    EXPECT_FALSE(TakeABreak());

    RunFor(4);
    EXPECT_TRUE(TakeABreak());
    CloseAdvert();
    EXPECT_FALSE(TakeABreak());
}

TEST_F(Interstitials, KeepTheKeysFromTheGameThatTheyHide) {
    const plan::Street& road = plan::Streets().front();
    StartAs(Robber,
            plan::Spot{road.carriageway.CenterAt(plan::streetLevel), road.runsEastWest ? plan::east : plan::north});
    FillEveryAdvert();
    EmptyTheStreets();
    LastShown() = Time::Now() - 901;
    // W stays down until the end, so he would walk along the street if the game still heard it.
    PressKey(Key::W);
    ASSERT_TRUE(TakeABreak());
    const Vec2 there = Here().XZ();
    RunFor(1);
    EXPECT_LT(Distance(Here().XZ(), there), 0.05f);
    TapKey(Key::M);
    TapKey(Key::Q);
    EXPECT_FALSE(FindWidget("Change Team") || FindWidget("SHOP"));

    TapKey(Key::Escape);
    EXPECT_FALSE(AdvertShows());
    RunFor(1);
    EXPECT_GT(Distance(Here().XZ(), there), 1) << "the key that is still held walks on";
    ReleaseKey(Key::W);
}

TEST_F(Interstitials, GreetAReturnToTheMenuAtMostEveryTwoMinutes) {
    StartAs(Cop);
    FillEveryAdvert();
    // Past two minutes yet far below 900 s: the menu goes by a shorter interval than breaks in
    // play.
    LastShown() = Time::Now() - 121;
    EXPECT_TRUE(ReturnToTheMenu());
    CloseAdvert();
    StartAs(Cop);
    EXPECT_FALSE(ReturnToTheMenu());
}

}  // namespace
}  // namespace corvadine
