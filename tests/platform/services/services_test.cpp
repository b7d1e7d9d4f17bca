/*
 * Exercises the game services, the placeholder adverts and the shell through their public calls.
 * Answers come by callback or signal on a later frame, so a listener connected just after a
 * request is still in time, and frames must run before the outcome is checked. What outlives a
 * session is tried by starting the engine again in mid-test.
 */
#include "platform/services/game_services.h"
#include "platform/services/placeholder_adverts.h"
#include "platform/services/shell.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

class Services : public EngineTest {
protected:
    bool Ask(void (GameServices::*request)(GameServices::Completion)) {
        // Empty until the callback runs, which tells a missing answer from a refusal; value()
        // throws if the frame brings none.
        std::optional<bool> answer;
        (GameServices::Current().*request)([&](bool succeeded) { answer = succeeded; });
        EXPECT_FALSE(answer) << "answers come on a later frame";
        RunFrames();
        return answer.value();
    }
};

TEST_F(Services, TheUserAndHisAchievementsSurviveARestartButNotHisSignOut) {
    EXPECT_FALSE(Ask(&GameServices::SignInSilently));
    ASSERT_TRUE(Ask(&GameServices::SignIn));
    const std::string user = GameServices::Current().UserId();
    GameServices::Current().ReportProgress("bank", 100);
    // A lower report must not take back what was reached: 100 followed by 10 still leaves the
    // achievement completed.
    GameServices::Current().ReportProgress("bank", 10);

    StartEngine();
    ASSERT_TRUE(Ask(&GameServices::SignInSilently));
    EXPECT_EQ(GameServices::Current().UserId(), user);
    std::vector<GameServices::Achievement> achievements;
    GameServices::Current().LoadAchievements([&](auto list) { achievements = *list; });
    RunFrames();
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_TRUE(achievements[0].completed);

    EXPECT_TRUE(Ask(&GameServices::SignOut));
    EXPECT_FALSE(Ask(&GameServices::SignInSilently));
}

TEST_F(Services, AVideoRewardsOnlyWhoeverWatchesItToTheEnd) {
    PlaceholderAdverts::Close close;
    // The return type is spelt out because a deduced one would drop the reference.
    PlaceholderAdverts::SetView(AdvertFormat::Rewarded, [&](PlaceholderAdverts::Close given) -> Object& {
        close = std::move(given);
        return NewObject("advert");
    });
    const Object& listener = NewObject("listener");
    for (const bool watched : {false, true}) {
        bool rewarded = false;
        const auto video = Adverts::Current().Request(AdvertFormat::Rewarded, "unit");
        video->rewardEarned.Connect(listener, [&] { rewarded = true; });
        RunFrames();
        video->Show();
        EXPECT_TRUE(FindObject("advert") && !video->IsLoaded());
        // The flag passed here decides the reward, and either way the view's object is gone a
        // frame later.
        close(watched);
        RunFrames();
        EXPECT_EQ(rewarded, watched);
        EXPECT_FALSE(FindObject("advert"));
    }
}

TEST_F(Services, AnAdvertOfAFormatWithoutALookFailsToLoadAndShowsNothing) {
    // Only the rewarded format gets a view, so the two formats asked for below have nothing to
    // show.
    PlaceholderAdverts::SetView(AdvertFormat::Rewarded,
                                [](const PlaceholderAdverts::Close&) -> Object& { return NewObject("video"); });
    const Object& listener = NewObject("listener");
    for (const AdvertFormat format : {AdvertFormat::Interstitial, AdvertFormat::Banner}) {
        bool failed = false;
        const auto advert = Adverts::Current().Request(format, "unit");
        advert->failedToLoad.Connect(listener, [&] { failed = true; });
        RunFrames(2);
        advert->Show();
        RunFrames(2);
        EXPECT_TRUE(failed && !advert->IsLoaded());
        EXPECT_FALSE(FindObject("video"));
    }
}

TEST_F(Services, TheShellOpensOnlyWebAddresses) {
    // "--help" is text that a command line would take for an option and not for an address.
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x", "https://example.org/"}) {
        Shell::OpenAddress(address);
    }
    EXPECT_EQ(Shell::OpenedAddresses(), std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace corvadine
