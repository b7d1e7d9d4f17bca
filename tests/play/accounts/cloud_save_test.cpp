/*
 * Checks the single-player save kept on the server: when it is uploaded, and when a login lets it
 * replace the local one. Tests change the profile, then compare the stored values with the fields
 * of the last upload that the test server recorded. `sgProgress` numbers the saves and decides
 * which side is newer, while `sgProgressChanges` counts the changes since the last attempt to
 * upload. Signing in comes first, because uploads stop without it.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "net/model/singleplayer_bounds.h"
#include "platform/base/lists.h"
#include "platform/services/local_game_services.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

constexpr char upload[] = "singleplayersave.php";
constexpr int bank = static_cast<int>(plan::SiteId::CentralBank);

class CloudSave : public PlayOnline {
protected:
    static PlayerData& Profile() { return *PlayerData::Instance(); }
    int Uploads() const { return Count(server.Requests(upload)); }
    std::string Uploaded(std::string_view field) const {
        // Needs at least one recorded upload, as back() on an empty list is undefined; hence the
        // ASSERT on the count before some calls.
        return std::string(server.Requests(upload).back().Field(field));
    }

    void OpenAccountSettings() {
        if (!GameController::Instance()) OpenMenu();
        Tap("Multiplayer");
        // The text must be seen before waiting for it to go, or the second wait could end before
        // the login has begun.
        WaitForText("Please Wait!");
        WaitForTextToGo("Please Wait!");
        Tap("Settings");
    }

    void SignIn() {
        OpenAccountSettings();
        Tap("Sign In");
        WaitUntil("the sign-in", [] { return CanTap("Sign Out") && Profile().MultiplayerLoggedIn(); });
        RunFor(1);
    }

    void Earn(int times) {
        for (int time = 0; time < times; ++time) {
            // Each gift counts as one change towards the next upload.
            Profile().GivePlayerMoney(100);
            RunFrames(3);
        }
    }

    /// The same user of the game services, signed out, on a device that has never seen the game.
    void MoveToAnotherDevice() {
        GameServices::Current().SignOut([](bool) {});
        RunFrames(2);
        // The engine is stopped before the copy, and the new folder is set before it starts again.
        // Just the game services' user file moves; the stored profile stays behind, so whatever
        // the new device knows afterwards came from the server.
        StopEngine();
        const std::filesystem::path user = LocalGameServices::fileName;
        std::filesystem::copy(options.dataDir / user, otherDevice.Path() / user);
        options.dataDir = otherDevice.Path();
        StartEngine();
    }

    static std::vector<std::string> Reported() {
        std::vector<std::string> ids;
        GameServices::Current().LoadAchievements([&](Result<std::vector<GameServices::Achievement>> all) {
            for (const auto& achievement : *all) ids.push_back(achievement.id);
        });
        // The callback fills a local vector, so it has to run before this method returns.
        static_cast<LocalGameServices&>(GameServices::Current()).Update();
        return ids;
    }

    TemporaryFolder otherDevice;
};

TEST_F(CloudSave, EveryTenthChangeIsUploadedAndAnotherDeviceGetsIt) {
    SignIn();
    StartAs(Robber);
    // Stage 2 of the bank job earns no achievement; stage 3 does.
    Profile().SetJobComplete(Robber, bank, 2);
    EXPECT_THAT(Reported(), testing::IsEmpty());
    Profile().SetJobComplete(Robber, bank, 3);
    EXPECT_THAT(Reported(), testing::ElementsAre("robber_job_5"));
    GiveWeapon(7, 120);
    Profile().UpdateWeaponsData(Robber);

    const int uploads = Uploads(), progress = Stored("sgProgress");
    // Tops the count up to nine whatever the steps above have added: with 3 already stored, this
    // makes 6 gifts. The next one is then the tenth.
    Earn(9 - Stored("sgProgressChanges"));
    EXPECT_EQ(Uploads(), uploads);
    Earn(1);
    ASSERT_EQ(Uploads(), uploads + 1);
    EXPECT_EQ(Uploaded("progress"), std::to_string(progress + 1));
    EXPECT_EQ(Stored("sgProgress"), progress + 1);
    EXPECT_EQ(Stored("sgProgressChanges"), 0);
    // Weapon 7 is found under `r_weapon6`, one below its number. Both values are read before the
    // failing upload, so they describe the save that the server holds.
    const int money = StoredMoney(), ammo = Stored("r_weapon6");
    ASSERT_GT(ammo, 0);

    // The refused upload still resets the count of changes, so another attempt takes ten more.
    server.OverrideReply(upload, {"0"});
    Earn(10);
    EXPECT_EQ(Stored("sgProgress"), progress + 1) << "a failed upload gives its number back";
    EXPECT_EQ(Stored("sgProgressChanges"), 0);
    server.ClearOverrides();

    MoveToAnotherDevice();
    SignIn();
    // The ten gifts made during the refused upload are missing from this sum, as they never
    // reached the server.
    EXPECT_EQ(Stored("r_money"), money);
    EXPECT_EQ(Stored("r_weapon6"), ammo);
    EXPECT_EQ(Profile().GetJobStatus(Robber, bank), 3);
    EXPECT_EQ(Stored("sgProgress"), progress + 1);
}

TEST_F(CloudSave, ASaveIsAdoptedOnlyIfItIsNewerWholeAndOneThatAGameCouldHaveMade) {
    SignIn();
    // Lacks the progress, the cop's special weapons and `c_jobs_status_3`, which the replies below
    // add.
    const std::string save =
        "(sg_valid=1337)(sg_robber_money=77)(sg_cop_money=88)(sg_robber_weapons=1,2)(sg_cop_weapons=3)"
        "(sg_robber_s_weapons=10000000)(r_jobs_status_1=0)(r_jobs_status_2=0)"
        "(r_jobs_status_3=0)(c_jobs_status_1=0)(c_jobs_status_2=0)(sg_score_achievements=0)";
    // Each refused reply differs from the adopted one in a single respect. The device stands at 5:
    // progress 3 is older, so the device uploads its own save, while an equal 5 moves nothing
    // either way. The adopted reply has to stay last, because it overwrites the 3000 and 1000 that
    // the others expect to find untouched.
    const struct {
        const char* rest;
        bool adopted;
        int uploads;
    } replies[] = {
        {"(progress=7)(sg_cop_s_weapons=10000000)", false, 0},
        {"(progress=7)(sg_cop_s_weapons=10000000)(c_jobs_status_3=x)", false, 0},
        {"(progress=7)(sg_cop_s_weapons=10000000)(c_jobs_status_3=0)(broken)", false, 0},
        {"(progress=3)(sg_cop_s_weapons=10000000)(c_jobs_status_3=0)", false, 1},
        {"(progress=5)(sg_cop_s_weapons=10000000)(c_jobs_status_3=0)", false, 0},
        {"(progress=7)(sg_cop_s_weapons=42)(c_jobs_status_3=0)", false, 0},
        {"(progress=7)(sg_cop_s_weapons=-2147483648)(c_jobs_status_3=0)", false, 0},
        {"(progress=7)(sg_cop_s_weapons=10000000)(c_jobs_status_3=256)", false, 0},  // the police station's bit
        {"(progress=2147483647)(sg_cop_s_weapons=10000000)(c_jobs_status_3=0)", false, 0},
        {"(progress=7)(sg_cop_s_weapons=10000000)(c_jobs_status_3=0)", true, 0},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.rest);
        // Written before the game is closed and reopened, so that it starts from this number in
        // every round.
        KeyValueStore::SetInt("sgProgress", 5);
        Quit();
        OpenMenu();
        const int before = Uploads();
        server.OverrideReply("client_login.php", {save + reply.rest});
        Profile().LoginToMultiplayer(nullptr);
        RunFor(3);
        EXPECT_EQ(Stored("r_money"), reply.adopted ? 77 : 3000);
        EXPECT_EQ(Stored("c_money"), reply.adopted ? 88 : 1000);
        // The reply that causes an upload is left out, since an upload takes a new number.
        if (reply.uploads == 0) EXPECT_EQ(Stored("sgProgress"), reply.adopted ? 7 : 5);
        EXPECT_EQ(Uploads() - before, reply.uploads);
    }
}

TEST_F(CloudSave, UploadsGoOnAtTheHighestNumber) {
    constexpr int highest = singleplayer_bounds::highestProgress;
    SignIn();
    // One below the top, so the upload at login takes the highest number. The next one has to
    // reuse it instead of counting on.
    KeyValueStore::SetInt("sgProgress", highest - 1);
    Quit();
    OpenMenu();
    Profile().LoginToMultiplayer(nullptr);
    RunFor(3);
    EXPECT_EQ(Uploaded("progress"), std::to_string(highest)) << "the web API's was older";
    Earn(10);
    EXPECT_EQ(Uploaded("progress"), std::to_string(highest));
    EXPECT_EQ(Stored("sgProgress"), highest) << "it was taken";
    EXPECT_EQ(Stored("sgProgressChanges"), 0);
}

TEST_F(CloudSave, SigningOutUploadsWhatIsPendingAndThenNothingMore) {
    SignIn();
    // Three changes are too few for an upload of their own, so they are still pending at sign-out.
    // Jobs 0, 1 and 2 each set a bit: 1 + 2 + 4 = 7.
    for (int job = 0; job < 3; ++job) Profile().SetJobComplete(Cop, job, 1);
    const int before = Uploads();
    Tap("Sign Out");
    WaitForText("Sign In");
    ASSERT_EQ(Uploads(), before + 1);
    EXPECT_EQ(Uploaded("c_jobs_status_1"), "7");
    EXPECT_EQ(Stored("GSAuthenticated"), 0);

    // Nor does a sign-in that the web API refuses leave the device writing to that user's save.
    server.OverrideReply("gslogin.php", {"1337"});
    Tap("Sign In");
    WaitForText("Failed to sign in!");
    RunFrames(3);
    // Enough changes to pass the limit of ten twice. The count reaching 25 shows that no upload
    // was even tried, as a failed one would have reset it.
    for (int change = 0; change < 25; ++change) Profile().SetJobComplete(Cop, 4, 1);
    RunFrames(3);
    EXPECT_EQ(Uploads(), before + 1);
    EXPECT_EQ(Stored("sgProgressChanges"), 25);
}

TEST_F(CloudSave, AKnownUserWithNothingToMoveIsSignedInWithoutANickname) {
    OpenAccountSettings();
    // The second field makes this a success; the bare `1337` in the test above is refused.
    server.OverrideReply("gslogin.php", {"1337,0"});
    Tap("Sign In");
    WaitUntil("the sign-in", [] { return CanTap("Sign Out"); });
    EXPECT_FALSE(Shows("Failed to sign in!"));
}

TEST_F(CloudSave, TheSixthSignInIsRefusedForHalfAMinute) {
    OpenAccountSettings();
    server.OverrideReply("gslogin.php", {"420,0"});
    const auto attempts = [&](int count) {
        for (int attempt = 0; attempt < count; ++attempt) {
            Profile().GSSignIn(nullptr);
            RunFor(0.2f);
        }
        return Count(server.Requests("gslogin.php"));
    };
    // The sixth and seventh tries are stopped before they reach the server.
    EXPECT_EQ(attempts(7), 5);
    // The sixth try came about 1 s after the first. The one after this pause comes some 28.4 s
    // later and is still refused; the last comes after about 30.6 s and passes, so a try during
    // the wait does not lengthen it.
    RunFor(28);
    EXPECT_EQ(attempts(1), 5);
    RunFor(2);
    EXPECT_EQ(attempts(1), 6);
}

}  // namespace
}  // namespace corvadine
