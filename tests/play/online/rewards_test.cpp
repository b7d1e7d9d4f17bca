/*
 * Claims timed rewards online and shortens the wait for the next one by watching a video advert.
 * The helpers read the dialog's tiles, and the tests compare these with the client's stats and
 * with what the server stored. Claiming starts a countdown, the video offer appears about a minute
 * later, and an advert watched to its end boosts that one reward. The other tests close the advert
 * early, close the dialog under it, or claim with full pockets.
 */
#include "core/game_controller.h"
#include "hud/dialogs/dialogs_ui.h"
#include "online/social/reward_item_info.h"
#include "online/social/rewards_dialog.h"
#include "platform/ui/label.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

constexpr char videoOffer[] = "WATCH\nVIDEO";

class Rewards : public PlayOnline {
protected:
    // The values index both the dialog's tiles and the stored rewards, so their order has to match
    // those lists.
    enum Reward { Drugs, StunGrenade, FragGrenade, Launcher };

    static RewardItemInfo& Tile(Reward reward) { return *DialogsUI::Instance()->rewardsDialog->rewardsList[reward]; }
    static std::string Amount(Reward reward) { return Tile(reward).ammoText->Text(); }
    static std::string Timer(Reward reward) { return Tile(reward).timeText->Text(); }
    static int SecondsLeft(Reward reward) { return MyStats().GetRewardTime(Game().playerTeam, reward); }

    void OpenRewards() {
        Tap("MiniMap");
        Tap("Rewards");
    }

    void Claim(Reward reward) { Tap(Tile(reward).object().Name()); }

    /// Returns with the video on offer.
    void ClaimAndWait() {
        JoinAs("Ann", Robber, plan::RobberSpawns().front());
        OpenRewards();
        Claim(FragGrenade);
        // The offer takes about a minute after the claim, hence the long limit.
        WaitForText(videoOffer, 130);
    }
};

TEST_F(Rewards, AClaimGivesAGrenadeAndAVideoQuartersTheWaitForTheNext) {
    JoinAs("Ann", Robber, plan::RobberSpawns().front());
    RunFor(60);
    Tap("MiniMap");
    Tap("3 rewards");
    for (const Reward reward : {Drugs, FragGrenade, Launcher}) {
        EXPECT_EQ(Timer(reward), "00:00:00");
        EXPECT_EQ(Tile(reward).timeText->GetColor(), Color::green);
    }
    // A robber has no stun grenade reward; the cop's test below finds the drugs missing in the
    // same way.
    EXPECT_FALSE(Tile(StunGrenade).IsLive());
    EXPECT_TRUE(TextsFit());
    Shot("rewards");

    Claim(FragGrenade);
    EXPECT_EQ(Amount(FragGrenade), "...");
    WaitForText("02:00:00", 1);
    EXPECT_EQ(Amount(FragGrenade), "1");
    EXPECT_EQ(Tile(FragGrenade).timeText->GetColor(), Color::white);
    // A second claim while the countdown runs must give nothing, so the amount stays at 1.
    Claim(FragGrenade);
    EXPECT_EQ(Amount(FragGrenade), "1");
    RunFor(55);
    // Together with the next line this places the offer roughly between 55 and 66 seconds after
    // the claim.
    EXPECT_FALSE(Shows(videoOffer));
    WaitForText(videoOffer, 10);
    EXPECT_TRUE(TextsFit());
    Shot("rewards-video");

    Tap("Video");
    EXPECT_TRUE(Shows("loading\n..."));
    RunFor(5.5f);
    Shot("rewards-advert");
    CloseAdvert();
    EXPECT_TRUE(Timer(FragGrenade).starts_with("<sprite=14>01:58:"));
    EXPECT_FALSE(Shows(videoOffer));
    const int before = SecondsLeft(FragGrenade);
    RunFor(10);
    // Ten seconds played take 40 off the countdown: boosted, it runs four times as fast and the
    // rest of the wait shrinks to a quarter.
    EXPECT_NEAR(before - SecondsLeft(FragGrenade), 40, 1);
    EXPECT_EQ(Timer(FragGrenade), "<sprite=14>" + GameController::TimeToStringFull(SecondsLeft(FragGrenade)));
    Shot("rewards-boosted");

    const MPPlayerStats stored = StoredStats();
    for (const Reward reward : {Drugs, StunGrenade, FragGrenade, Launcher}) {
        EXPECT_EQ(stored.robberRewards[reward].boosts, MyStats().robberRewards[reward].boosts) << reward;
        // The two clocks may differ a little, so the end times get two seconds of leeway while the
        // boosts must match exactly.
        EXPECT_NEAR(stored.robberRewards[reward].endTime, MyStats().robberRewards[reward].endTime, 2) << reward;
    }
    EXPECT_EQ(stored.robberWeapons[MPWeaponsData::fragGrenade - 1], 1);

    Tap("RewardsDialog/Close");
    Tap("BigMap/Close");
    DrawWeapon(MPWeaponsData::fragGrenade);
    Fire();
    // The count is read from the server, so the throw has to be reported and not just shown.
    WaitUntil("the throw", [&] { return StoredStats().robberWeapons[MPWeaponsData::fragGrenade - 1] == 0; }, 3);
}

TEST_F(Rewards, ACopGetsHisOwnAndNothingPastWhatHeMayHold) {
    JoinAs("Bob", Cop, plan::CopSpawns().front(), [](MPPlayerStats& stats) {
        // Two grenades are already the limit. The claim is refused, its timer stays at zero and
        // nothing is used up.
        stats.copWeapons[MPWeaponsData::fragGrenade - 1] = 2;
        stats.copWeapons[MPRewardsData::rewards[Launcher].weaponId - 1] = 5;
    });
    OpenRewards();
    EXPECT_FALSE(Tile(Drugs).IsLive());
    Claim(FragGrenade);
    EXPECT_FALSE(Tile(FragGrenade).ammoText->IsShowing()) << "it blinks";
    for (const Reward reward : {StunGrenade, Launcher}) {
        Claim(reward);
        RunFor(1.1f);
    }
    EXPECT_TRUE(FindWidget("full"));
    EXPECT_EQ(Timer(FragGrenade), "00:00:00");
    EXPECT_EQ(Amount(StunGrenade), "1");
    EXPECT_EQ(Amount(Launcher), "5");
    // A wait of 24 hours that has just begun; the open last digit allows up to ten seconds to have
    // passed.
    EXPECT_TRUE(Timer(Launcher).starts_with("23:59:5"));
    EXPECT_EQ(StoredStats().copWeapons, MyStats().copWeapons);
    Shot("rewards-cop");
}

TEST_F(Rewards, AVideoClosedEarlyGivesNothing) {
    ClaimAndWait();
    Tap("Video");
    RunFor(2);
    CloseAdvert();
    RunFor(1.5f);
    // Neither the tile nor the server may count the video, as it was closed after 2 seconds. The
    // offer then has to come back.
    EXPECT_FALSE(Tile(FragGrenade).IsBoosted() || StoredStats().IsRewardBoosted(Robber, FragGrenade));
    WaitForText(videoOffer, 130);
}

TEST_F(Rewards, AVideoThatEndsAfterTheDialogClosedLeavesItReadyToOpen) {
    ClaimAndWait();
    Tap("Video");
    // The dialog goes while the advert is still running, so the boost arrives with nothing open to
    // show it. Opened again, the tile must have both its timer and the boost.
    DialogsUI::Instance()->HideRewardsDialog();
    RunFor(5.5f);
    CloseAdvert();
    Tap("Rewards");
    EXPECT_TRUE(Tile(FragGrenade).timeText->IsShowing() && Tile(FragGrenade).IsBoosted());
}

}  // namespace
}  // namespace corvadine
