/*
 * Plays the way from launch to menu, and what the menu leads to, as a player would: widgets are
 * tapped by name or text, the clock is run on frame by frame, and the screen, the singletons and
 * the stored values are then compared with what is expected. A test begins with Launch when it
 * wants the start itself, or with OpenMenu when it only needs the menu. Those about lasting
 * effects Quit and start again within the same test, so the key-value store carries state from one
 * launch to the next.
 */
#include <gmock/gmock.h>

#include "core/game_controller.h"
#include "core/menu/main_dialog.h"
#include "core/menu/main_menu.h"
#include "core/profile/player_data.h"
#include "platform/audio/audio.h"
#include "platform/services/notifications.h"
#include "platform/services/shell.h"
#include "platform/ui/label.h"
#include "support/play.h"

namespace corvadine {
namespace {

using ::testing::ElementsAre;

class Menu : public Play {
protected:
    static GameController& App() { return *GameController::Instance(); }
    static const AudioSource& Music() { return *App().musicAudioSource; }

    // Asks that the button can be tapped, not just that it exists, and then lets another half
    // second pass before the caller goes on.
    void WaitForHome() {
        WaitUntil("the menu", [] { return CanTap("Robbers"); });
        RunFor(0.5f);
    }

    // The game is told the length of each frame, so the rate it sees does not depend on the
    // machine. A rate of 8 for 32 seconds gives 256 frames of 0.125 s.
    void RunAtRate(int framesPerSecond, float seconds) {
        for (int frame = 0; frame < framesPerSecond * seconds; ++frame) engine->RunFrame(1.f / framesPerSecond);
    }
};

TEST_F(Menu, ANewPlayerPassesTheLogoAndConsentsOnce) {
    Launch();
    RunFor(2.5f);
    EXPECT_EQ(FindWidget("Logo/Name")->GetColor(), Color::red);
    Shot("logo");
    WaitForText("Before you play");
    EXPECT_NEAR(Time::Now(), 4.7f, 0.2f);

    RunFor(5);
    EXPECT_FALSE(App().mainMenu) << "nothing starts without consent";
    Tap("Our partners' policies");
    Tap("Video network");
    // ElementsAre also proves that exactly one address was opened, so tapping the heading before
    // it opened none.
    EXPECT_THAT(Shell::OpenedAddresses(), ElementsAre(settings.partnerPolicies[1]));
    EXPECT_TRUE(TextsFit());
    Shot("consent");

    Tap("Accept");
    Shot("loading");
    // Existence is enough here: the next check must catch Home while it is still smaller than full
    // size, and WaitForHome would run on for half a second more.
    WaitUntil("the menu", [] { return FindWidget("Robbers"); });
    EXPECT_LT(FindObject("Home")->transform().LocalScale().x, 1);
    RunFor(2.1f);
    EXPECT_TRUE(Music().IsPlaying() && Music().volume == 1);
    EXPECT_TRUE(TextsFit());
    Shot("menu");

    // What a first launch must leave in the store once consent is given, before any setting is
    // touched.
    const std::pair<const char*, int> stored[] = {
        {"ConsentStatus", 1}, {"dataVers", 7},      {"boolSettings", 35}, {"r_money", 3000},        {"c_money", 1000},
        {"r_weapon1", 990},   {"r_weapon0", -1337}, {"c_weapon13", 5},    {"sgProgressChanges", 1},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
    // An assertion rather than an expectation, because the next line reads element 0. The 20
    // seconds of tolerance there cover the time played since the notification was scheduled.
    ASSERT_EQ(Notifications::Scheduled().size(), 1);
    EXPECT_NEAR(Notifications::Scheduled()[0].unixTime - Time::Unix(), 23 * 3600, 20);

    Quit();
    Launch();
    // Nobody taps Accept this time, so a second request for consent would keep the menu from
    // coming up.
    WaitForHome();
}

TEST_F(Menu, SettingsActAtOnceAndOutlastARestart) {
    OpenMenu();
    Tap("Settings");
    Tap("Music");
    Slide("Volume", 40);
    EXPECT_TRUE(Shows("Volume: 40"));
    EXPECT_TRUE(Music().mute);
    EXPECT_TRUE(TextsFit());
    Shot("settings-audio");

    // The same object is watched before and after the change of quality, and it belongs to this
    // launch: do not read it after Quit.
    const Object& fog = *App().mainMenu->envFogSmoke;
    EXPECT_TRUE(fog.IsActive());
    Tap("Graphics");
    Tap("Low");
    EXPECT_TRUE(
        Shows("* Stream distance reduced, low quality sky, vehicles volumetric beams disabled, weapons specularity "
              "disabled"));
    EXPECT_FALSE(fog.IsActive());
    EXPECT_TRUE(TextsFit());
    Shot("settings-graphics");

    Quit();
    OpenMenu();
    WaitForHome();
    // 35 is 32 + 2 + 1 and 10 is 8 + 2: muting the music and choosing Low together turn the first
    // into the second.
    EXPECT_EQ(Stored("boolSettings"), 10);
    EXPECT_EQ(Stored("audioVolume"), 40);
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.4f);
    // Before the restart the music was only muted. After it, it is not started at all, and one tap
    // must both start and unmute it.
    EXPECT_FALSE(Music().IsPlaying());

    Tap("Settings");
    Tap("Music");
    EXPECT_TRUE(Music().IsPlaying() && !Music().mute);
}

TEST_F(Menu, MusicThatIsStillFadingInCanBeFadedOut) {
    OpenMenu();
    // One second is inside the fade-in, for which the other tests allow 2.1 s. The fade-out must
    // then end within 1.2 s from whatever volume was reached.
    RunFor(1);
    App().StopMainMenuMusic();
    RunFor(1.2f);
    EXPECT_FALSE(Music().IsPlaying() || App().PlayingMusic());
}

TEST_F(Menu, TheFirstRunFitsTheGraphicsToTheFrameRate) {
    // At 8 frames per second the check reaches no result and stays open, at 60 the settings are
    // kept, and at 35 they drop to 19. The 35 has to come last: boolSettings is not reset between
    // launches, so its 19 would still be there for the next device.
    const struct {
        int rate, settings, checked;
    } devices[] = {{8, 35, 0}, {60, 35, 1}, {35, 19, 1}};
    KeyValueStore::SetInt("ConsentStatus", 1);
    for (const auto& device : devices) {
        KeyValueStore::SetInt("PerformanceCheck", 0);
        Launch();
        WaitForHome();
        RunAtRate(device.rate, 32);
        EXPECT_EQ(Stored("boolSettings"), device.settings) << device.rate;
        EXPECT_EQ(Stored("PerformanceCheck"), device.checked) << device.rate;
        Quit();
    }
}

TEST_F(Menu, ATeamButtonOnlyHurriesTheCheckAndThenLeadsToTheCity) {
    KeyValueStore::SetInt("ConsentStatus", 1);
    Launch();
    // While the check runs, the first tap does not start a game. It brings up the tuning note, and
    // only the second tap, after the note has gone, leads to the city.
    Tap("Cops");
    EXPECT_FALSE(App().isSingleplayer);
    EXPECT_TRUE(TextsFit());
    Shot("menu-tuning");
    WaitForTextToGo("Tuning the graphics", 10);

    Tap("Cops");
    WaitForControl();
    EXPECT_EQ(Game().playerTeam, Cop);
    RunFor(2.1f);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(Menu, ANoteOnTheCheckStaysToBeReadThoughThePressEndsTheCheckAtOnce) {
    KeyValueStore::SetInt("ConsentStatus", 1);
    Launch();
    WaitForHome();
    // Twelve seconds at a steady rate give the check enough to decide at once when the button is
    // pressed.
    RunAtRate(60, 12);
    Tap("Cops");
    RunFor(1.5f);
    EXPECT_TRUE(Shows("Tuning the graphics"));
    EXPECT_EQ(Stored("PerformanceCheck"), 1) << "the check has its result already";
    // The note was still there 1.5 s after the press and must go within 1.5 s more, so it can be
    // read for between 1.5 and 3 s.
    WaitForTextToGo("Tuning the graphics", 1.5f);
    Tap("Cops");
    WaitForControl();
    EXPECT_EQ(Game().playerTeam, Cop);
}

TEST_F(Menu, DialogsTakeTheMenusPlaceAndAReviewIsAskedEveryOtherTime) {
    OpenMenu();
    KeyValueStore::SetInt("GameReviewed", 0);
    WaitForHome();
    MainDialog& dialog = *App().mainDialog;
    dialog.ShowMessage(
        "<color=red>Connection lost!</color>",
        "Lost connection with the server! The server is FULL or an unexpected error occurred! Please try "
        "another server! Sorry for that!",
        "OK", {320, 200}, MainDialog::ReturnToMainMenu);
    EXPECT_FALSE(FindWidget("Robbers"));
    EXPECT_TRUE(TextsFit());
    Shot("message");
    Tap("OK");
    // OpenMenu loaded the menu once. The action passed with the message loads it a second time
    // when OK is tapped.
    WaitUntil("the menu's return", [] { return App().menuLoadedTimes == 2; });
    EXPECT_FALSE(dialog.IsActive());

    // A quarter of an hour passes in 9000 coarse frames, where 60 per second would take 54000.
    RunAtRate(10, 900);
    App().LoadMainMenu();
    WaitForText("Enjoying Corvadine 3?");
    RunFrames(2);
    Shot("review");
    Tap("Later");
    WaitForHome();
    // The dialog has just been shown by the menu, so this call is the turn that is skipped and the
    // next one shows it again.
    EXPECT_FALSE(dialog.ShowReviewDialog());
    EXPECT_TRUE(dialog.ShowReviewDialog());
    Tap("Answers/Review");
    EXPECT_THAT(Shell::OpenedAddresses(), ElementsAre(settings.storePage + std::string(Shell::appIdentifier)));
    // Two calls in a row cover both turns of the alternation, so after a review neither may show
    // the dialog.
    EXPECT_FALSE(dialog.ShowReviewDialog() || dialog.ShowReviewDialog());
}

TEST_F(Menu, ALoadingTitleFadesInHoldsAndFadesOut) {
    OpenMenu();
    WaitForHome();
    // The 4 seconds include both fades of 1.5 s. The samples fall at 0.75 s (0.75 / 1.5 = 0.5), at
    // 2 s (full) and at 3.25 s (0.75 s before the end, so 0.5 again). At 4.05 s the title is gone.
    App().ShowLoadingTitle("3 hours later", 4, 1.5f);
    for (const auto& [wait, alpha] : {std::pair{0.75f, 0.5f}, {1.25f, 1.f}, {1.25f, 0.5f}}) {
        RunFor(wait);
        EXPECT_NEAR(FindWidget("3 hours later")->Alpha(), alpha, 0.03f);
        EXPECT_THAT(Texts(), ElementsAre("3 hours later"));
    }
    RunFor(0.8f);
    EXPECT_FALSE(App().ShowingLoadingTitle());
}

TEST_F(Menu, TheAchievementsPageAddsUpStarsScoresAndWeapons) {
    OpenMenu();
    PlayerData& profile = *PlayerData::Instance();
    // Drops the markup and whatever follows the slash, so only the team's name and the stars
    // earned are compared.
    const auto earned = [](const char* list) {
        const std::string title =
            PlainText(static_cast<Label*>(FindWidget(fmt::format("{}/Heading/Title", list)))->Text());
        return title.substr(0, title.find('/'));
    };
    Tap("Achievements");
    RunFor(0.5f);
    // Counted again after the second opening, to prove that the page reuses its boxes instead of
    // adding more.
    const std::size_t rows = FindAll<AchievementMenuBox>(Search::All).size();
    EXPECT_EQ(earned("RobbersList"), "Robbers 0");
    Tap("Close");

    // The jobs give 1 + 1 + 3 = 5 stars to the Robbers, and a score of 1200 against a mark of 1000
    // gives the Cops their one.
    profile.SetJobComplete(Robber, static_cast<int>(plan::SiteId::GasStation1), 1);
    profile.SetJobComplete(Robber, static_cast<int>(plan::SiteId::BetCenter), 1);
    profile.SetJobComplete(Robber, static_cast<int>(plan::SiteId::CentralBank), 3);
    profile.SetAchievementScore(PlayerData::MultiplayerScores, MPPlayerStats::CopKillsScore, 1200);
    Tap("Achievements");
    RunFor(0.5f);
    EXPECT_EQ(earned("RobbersList"), "Robbers 5");
    EXPECT_EQ(earned("CopsList"), "Cops 1");
    EXPECT_TRUE(Shows("1200 / 1000"));
    EXPECT_EQ(FindAll<AchievementMenuBox>(Search::All).size(), rows);
    // Each list ends a line below its last weapon: the bare hands count for the weapon master, but are not listed.
    for (const int team : {robbersTeam, copsTeam}) {
        const UiRect& list = *FindFirst<MainMenu>()->achievements.achievementsParents[team];
        // The search finds the boxes of both teams, so a box counts only if it is active and
        // directly under this list.
        const auto inList = [&list](const AchievementMenuBox* box) {
            return box->object().IsActive() && box->object().Parent() == &list.object();
        };
        const auto listRows = std::ranges::count_if(FindAll<AchievementMenuBox>(Search::All), inList);
        EXPECT_EQ(list.SizeDelta().y,
                  static_cast<float>(listRows) * AchievementsPage::rowPitch + 16 * AchievementsPage::weaponPitch)
            << team;
    }
    EXPECT_TRUE(TextsFit());
    Drag("CopsList/List", {0, 1050}, 1);
    Shot("achievements");
}

}  // namespace
}  // namespace corvadine
