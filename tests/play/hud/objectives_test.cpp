/*
 * Plays the mission parts of the heads-up display and checks the words, bars and panels that the
 * player sees. Two tests go through a job from start to payout, one as a robber and one as a cop.
 * The others raise prompts, notices and progress bars straight through the object that
 * Objectives() returns, or drive past an objective and record its messages. The steps of a test
 * build on each other: each wait brings the game to the state that the next tap or check needs.
 */
#include "core/messages.h"
#include "hud/map/job_icon.h"
#include "platform/scene/screen.h"
#include "play/hud/hud_play.h"

namespace corvadine {
namespace {

using plan::SiteId;

TEST_F(Hud, ARobberyShowsItsLootAndEndsWithAPanelThatCountsTheReward) {
    StartAs(Robber, OutsideOf(SiteId::GasStation1));
    EmptyTheStreets();
    KeepAlive();
    GiveWeapon(2, 50);
    EnterSite(SiteId::GasStation1);
    DrawWeapon(2);
    WalkToWork(SiteId::GasStation1);
    WaitUntil("the bags to fill", [] { return Objectives().cashLoadingEmpty->Fill() > 0.5f && FindWidget("CashBar"); });
    Inspect("collecting");
    WaitForText("Move to the next cash register");
    WaitUntil("the loot", [] { return FindWidget("Loot"); });
    Inspect("loot");
    EXPECT_EQ(BlinksIn(2.5f, *Stats().heistMoneyText), 3);
    PlacePlayer({InSite(SiteId::GasStation1, -2.2f, 8.4f), plan::south});
    WaitForText("that you stole!");
    // The text is copied now because the loot widget is gone by the time the reward is compared.
    // It already holds the dollar sign, so the reward is expected to be the same text with a plus
    // in front.
    const std::string loot = Stats().heistMoneyText->Text();

    LeaveSite(SiteId::GasStation1);
    EscapeThePolice();
    EXPECT_FALSE(FindWidget("Loot"));
    EXPECT_EQ(Objectives().jobCompleteMoney->Text(), "+$0");
    // The panel opens at "+$0" and counts up. The two times are measured one after the other, so
    // Continue can be tapped about 5 + 3.6 = 8.6 seconds after the zero was read.
    EXPECT_NEAR(SecondsUntil([&] { return TextOf("Reward") == "+" + loot; }), 5, 0.5f);
    EXPECT_NEAR(SecondsUntil([] { return CanTap("Continue"); }), 3.6f, 0.3f);
    Inspect("robbery-complete");
    Tap("Continue");
    EXPECT_FALSE(Shows("Robbery Complete!"));

    Tap("MiniMap");
    Inspect("map-stars");
    TapJobIcon(SiteId::GasStation1);
    EXPECT_TRUE(FindWidget("JobInfo/StarsFull"));
    Inspect("job-panel-stars");
}

TEST_F(Hud, ACopIsBriefedRacesTheClockAndGivesOrders) {
    StartAs(Cop);
    KeepAlive();
    Tap("MiniMap");
    const auto icons = Map().bigMapIcons->GetAllInChildren<JobIcon>();
    const auto offered = std::ranges::find_if(icons, [](const JobIcon* icon) { return icon->image->IsShowing(); });
    // The position in the list is taken as the site's number, which holds only while the icons are
    // listed in the order of SiteId. At least one icon must be showing, or the position is one
    // past the last.
    const auto site = static_cast<SiteId>(offered - icons.begin());
    TapJobIcon(site);
    Inspect("cop-job-panel");
    Tap("JobInfo/Start");
    WaitForText("Armed Robbery", 60);
    RunFor(1.5f);
    EXPECT_EQ(TextOf("Countdown"), "01 : 14");
    // The key's name is no patch over the button's corner.
    const UiFrame start = FindWidget("Briefing/Start")->rect().Frame(),
                  key = FindWidget("Start/KeyCap")->rect().Frame();
    for (const Vec2 corner : {key.min, key.max}) EXPECT_TRUE(start.Contains(key.ToScreen(corner)));
    Inspect("briefing");
    Tap("Briefing/Start");
    RunFor(2.5f);
    // The clock shows whole seconds: 2.5 seconds of play after "01 : 14" it reads two less.
    EXPECT_EQ(TextOf("ObjectiveTimer/Time"), "01 : 12");
    EXPECT_TRUE(FindWidget("ObjectiveMark"));
    Inspect("countdown");

    PlacePlayer(OutsideOf(site));
    WaitForText("Shoot to kill!");
    WaitUntil("his officers", [] { return CanTap("Squad"); }, 60);
    Tap("Squad");
    Inspect("squad");
    Tap("Stay Here");
    RunFor(0.4f);
    // The exclamation mark tells the officers' answer from the button "Stay Here" that was just
    // tapped.
    EXPECT_TRUE(Shows("Stay Here!"));
    EXPECT_FALSE(FindWidget("SquadOrders"));
    WaitForTextToGo("Stay Here!", 1);

    // The widest of the jobs' panels.
    Objectives().HideNotification();
    Objectives().ShowJobComplete(Cop, {350, 105}, "Mission Complete!",
                                 "You cleared the Blue Corporation of all the robbers!", 2, 3,
                                 "You worked perfectly with your team!", 10000, 0);
    // Catching +$333 on the way to +$10000 shows that the reward is counted up and not set at
    // once.
    WaitForText("+$333", 4);
    WaitUntil("the close buttons", [] { return CanTap("JobComplete/Close"); }, 8);
    EXPECT_EQ(TextOf("Reward"), "+$10000");
    Inspect("mission-complete");
    Tap("JobComplete/Close");
    EXPECT_FALSE(Objectives().JobCompleteVisible());
}

// Listens on its own object and adds one word for each message, so the string keeps both the order
// and the number of the messages.
struct ObjectiveOwner final : Component {
    ObjectiveOwner() {
        Handle(Msg::OnObjectiveReached, &ObjectiveOwner::Reached);
        Handle(Msg::OnObjectiveLeave, &ObjectiveOwner::Left);
    }
    void Reached() { heard += "reached "; }
    void Left() { heard += "left "; }

    std::string heard;
};

TEST_F(Hud, OnlyAnObjectiveOfMoreThanTenMetresIsReachedByCar) {
    StartInTheStreet(Robber);
    EnterVehicle(PlaceVehicle(107, {street.Offset(0, 0, 8), street.yaw}));
    // The limit itself does not count: a radius of 10 must leave the string empty, while 10.5 must
    // give one "reached " and then one "left ". Each round has a new owner, so nothing heard in
    // the first can leak into the second.
    for (auto [radius, heard] : {std::pair{10.f, ""}, {10.5f, "reached left "}}) {
        // The car goes back to 30 metres before the objective, so the drive to 25 metres beyond it
        // crosses the whole circle and both messages can come.
        MoveVehicle({street.Offset(0, 0, -30), street.yaw});
        ObjectiveOwner& owner = NewObject("Job").Add<ObjectiveOwner>();
        Game().SetObjective(owner.object(), street.position, radius, Color::green, false);
        DriveTo(street.Offset(0, 0, 25));
        EXPECT_EQ(owner.heard, heard) << radius;
    }
}

TEST_F(Hud, PromptsStayOverTheirPlacesAndGiveWayToTheMap) {
    StartInTheStreet(Robber);
    const Vec3 behind = street.Offset(0, 1, -10);
    // A prompt can be showing and still lie outside the window, so both are asked.
    const auto onScreen = [](const Widget& prompt) {
        return prompt.IsShowing() && Rect{{}, Screen::Size()}.Contains(prompt.rect().ScreenPosition());
    };
    Objectives().ShowObjectiveButton(behind, "BREAK GLASS", Game().robberRed, nullptr);
    Objectives().ShowObjectiveText(behind + Vec3{0, 2, 0}, "<sprite=12> You need a medkit to revive!", 3);
    Objectives().ShowHoldButton(behind + Vec3{0, -2, 0}, "Revive", Game().robberRed);
    RunFor(0.1f);
    EXPECT_FALSE(onScreen(*Objectives().buttonImage) || onScreen(*Objectives().objectiveText));

    Face(behind);
    RunFor(0.1f);
    EXPECT_LT(Distance(Objectives().buttonImage->rect().ScreenPosition(), Screen::Size() / 2), 3);
    EXPECT_TRUE(onScreen(*Objectives().objectiveText));
    Shot("prompts");
    TapKey(Key::M);
    RunFor(0.1f);
    // Opening the map hides the prompts and closing it brings them back, without a new call to
    // show them.
    EXPECT_FALSE(FindWidget("HoldButton") || FindWidget("ObjectiveText"));
    TapKey(Key::M);
    RunFor(0.1f);
    EXPECT_TRUE(FindWidget("HoldButton") && FindWidget("ObjectiveText"));
    WaitForTextToGo("medkit", 3);
}

TEST_F(Hud, NoticesTimeOutAndGiveWayToABarAndAnOverfullBagBlinks) {
    StartInTheStreet(Robber);
    ObjectivesUI& ui = Objectives();
    ui.ShowNotification("First", "", {150, 25}, 5);
    RunFor(2);
    ui.ShowNotification("Second", "", {}, 7);
    // The first notice would end 3 seconds from here. Seven seconds show that its time no longer
    // counts once the second has replaced it.
    EXPECT_NEAR(SecondsUntil([&] { return !ui.NotificationVisible(); }), 7, 0.1f);

    ui.ShowNotification("Drill Mounted!", "Go and steal the jewellery until the safe opens!", {170, 48}, 0);
    ui.MPShowBasicLoading("Mounting drill...", 0.6f);
    Inspect("progress");
    ui.MPShowBasicLoading("Another label", 0.02f);
    EXPECT_FALSE(ui.NotificationVisible());
    // The label comes from the call that opened the bar; a later call with another text leaves it.
    // An empty text with 0 takes the bar away.
    EXPECT_EQ(TextOf("Progress/Info"), "Mounting drill...");
    ui.MPShowBasicLoading("", 0);
    EXPECT_FALSE(FindWidget("Progress"));

    // The second 130 shows that the same percentage does not flip the image again: it stays dark
    // until 132 lights it.
    for (auto [percent, lit] : {std::pair{90, true}, {130, false}, {130, false}, {132, true}}) {
        ui.MPShowCashLoading(percent);
        EXPECT_EQ(ui.cashLoadingFull->IsShowing(), lit) << percent;
    }
    // The fill goes above 1 for an overfull bag, but 132 percent gives 1.2 and not 1.32.
    EXPECT_FLOAT_EQ(ui.cashLoadingFull->Fill(), 1.2f);
}

}  // namespace
}  // namespace corvadine
