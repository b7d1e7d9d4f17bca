/*
 * Robs two gas stations, a bet center, a jewelry store and a watch shop, and checks what each
 * pays, when the police come and what a cut-off run leaves behind. Loot is read from the job while
 * the robbery lasts, and reaches the player's stored money only through the escape. Most tests go
 * from StartAt through EnterSite and WalkToWork or WalkToCase to an escape or a death. CaseHeist
 * adds the steps for display cases and the drilled safe, and AtTheRegister a robbery already under
 * way. Many expected times are measured from the end of the wait before, so adding a pause shifts
 * them.
 */
#include <gmock/gmock.h>
#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/door.h"
#include "jobs/framework/moving_props.h"
#include "jobs/framework/site_elements.h"
#include "jobs/robber/robber_jewelry_store.h"
#include "jobs/robber/robber_watch_shop.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "play/heists/heist.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {

namespace {

constexpr int fragGrenade = 17;
constexpr auto swatCar = VehicleInfo::VehicleType::SwatCar;

// Counts what the mesh shows at this moment, so the number falls as glass is broken or jewellery
// is taken.
int Triangles(const Object& prop) {
    return prop.Get<MeshRenderer>()->ShownMesh()->TriangleCount();
}

/// The corners of a mesh's triangles that lie over a display case.
int CornersOver(const Object& prop, const plan::ShowCase& showCase) {
    const Mesh& mesh = *prop.Get<MeshRenderer>()->ShownMesh();
    // Goes over indices and not vertices, so a corner shared by two triangles counts twice and a
    // whole mesh gives three times its triangle count. Adding the prop's position alone is enough
    // only while the prop is neither turned nor scaled.
    return static_cast<int>(std::ranges::count_if(mesh.indices, [&](std::uint32_t index) {
        return Distance((prop.position() + mesh.vertices[index].position).XZ(), showCase.spot.position.XZ()) < 1.1f;
    }));
}

class CaseHeist : public Heist {
protected:
    /// Breaks a case and takes all but `leave` of its pieces.
    void EmptyCase(int index, int leave = 0) {
        WalkToCase(site, index);
        Tap("BREAK GLASS");
        // Starting at `leave` shortens the loop by that many taps: a case of four with one to
        // leave is tapped for i = 1, 2 and 3.
        for (int i = leave; i < Count(plan::SiteOf(site).cases[index].values); ++i) Tap("STEAL");
    }

    // Runs from `first` to the site's last case, and leaves pieces only in that last one. The
    // earlier cases are emptied whole.
    void EmptyCases(int first, int leaveInLast) {
        const int last = Count(plan::SiteOf(site).cases) - 1;
        for (int index = first; index <= last; ++index) EmptyCase(index, index == last ? leaveInLast : 0);
    }

    void DrillAndEmptySafe() {
        GiveItem(SpecialItem::Drill, 1);
        // Starting from the hall gives the walk to the safe the same beginning, whichever case the
        // robber stood at before.
        PlacePlayer(plan::SiteOf(site).Hall());
        WalkToWork(site);
        EXPECT_NEAR(SecondsUntil("Drill Mounted!"), 10, 0.5f);
        EXPECT_NEAR(SecondsUntil("The safe is open!"), 50, 0.2f);
        // Taken as the safe opens, so that the difference at the end is the safe's share alone. It
        // comes in over time: about 40 s are played before the sum is checked.
        const int jewels = Loot();
        RunFor(3);
        EXPECT_NEAR(Prop(JewelryStoreElement::SafeDoor).transform().EulerAngles().y, 280, 1.5f);
        EXPECT_TRUE(Near(Prop(JewelryStoreElement::Drill).position(), drillAsidePosition));
        Face(drillAsidePosition + Vec3{1, 0.8f, 1});
        Shot("jewelry-safe-open");
        RunFor(37.5f);
        EXPECT_THAT(Loot() - jewels, testing::AllOf(testing::Ge(8000), testing::Lt(12010)));
    }
};

/// Inside the gas station, the robbery started with a drawn pistol and the cashier out of the way.
class AtTheRegister : public Heist {
protected:
    // The pistol is drawn only once he is inside, and that is what brings the star and turns the
    // cashier on him. A failed ASSERT leaves just this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartTheRobbery() {
        StartAt(SiteId::GasStation1);
        GiveWeapon(pistol, 50);
        EnterSite(site);
        DrawWeapon(pistol);
        ASSERT_EQ(WantedLevel(), 1);
        DefeatAttackers();
    }
};

TEST_F(Heist, TheGasStationPaysForBothRegistersAfterTheEscape) {
    StartAt(SiteId::GasStation1);
    GiveWeapon(pistol, 50);
    Shot("gas-outside");
    EnterSite(site);
    // Two quiet seconds show that walking in with a holstered pistol is no crime. The star comes
    // with the drawn weapon.
    RunFor(2);
    EXPECT_EQ(WantedLevel(), 0);
    Shot("gas-inside");

    DrawWeapon(pistol);
    EXPECT_EQ(WantedLevel(), 1);
    ASSERT_EQ(Attackers().size(), 1u);
    RunFor(1);
    Shot("gas-cashier");
    DefeatAttackers();
    WalkToWork(site);
    Face(Prop(GasStationElement::Drawer1).position());
    RunFor(1);
    Shot("gas-register");
    EXPECT_TRUE(Prop(GasStationElement::DrawerCash1).IsActive());
    // With the second already spent above, a register takes about 20 s, the same as is measured
    // for the next one.
    EXPECT_NEAR(SecondsUntil("Move to the next cash register to steal more!"), 19, 0.6f);
    EXPECT_THAT(Loot(), testing::AllOf(testing::Ge(500), testing::Le(1502)));

    WalkTo(At(-2.2f, 8.4f), 0.3f);
    EXPECT_NEAR(SecondsUntil("that you stole!"), 20, 0.6f);
    EscapeAndExpect(1, 1);
}

// Ducking behind the counter is what a robber does when the police shoot in, and the till pays out as it did.
TEST_F(Heist, ARobberWhoCrouchesAtARegisterGoesOnEmptyingIt) {
    StartAt(SiteId::GasStation1);
    EnterSite(site);
    WalkToWork(site);
    DefeatAttackers();
    // Gives the loot gained during the wait, so each stance is judged on its own and not by what
    // was taken earlier. The three passes use about 5 s, well within the 20 s or so that a
    // register lasts.
    const auto takings = [&](float seconds) {
        const int before = Loot();
        RunFor(seconds);
        return Loot() - before;
    };
    // Right behind the till, and along the counter to either side of it.
    for (const float aside : {0.f, 0.5f, -0.5f}) {
        SCOPED_TRACE(testing::Message() << aside << " m along the counter");
        PlacePlayer({At(2.2f + aside, 8.4f), plan::south});
        RunFor(0.3f);
        EXPECT_GT(takings(0.5f), 0) << "standing";
        // Crouching is a toggle: this tap ducks, and the one at the end of the pass stands him up
        // again for the next.
        Tap("Crouch");
        RunFor(0.3f);
        EXPECT_GT(takings(0.5f), 0) << "crouching";
        if (aside == 0.5f) Shot("gas-crouching-at-the-register");
        Tap("Crouch");
    }
}

// A robber walks up to the register with the green mark until the counter stops him, from the shop floor, where he
// reaches over the counter, or from behind it, and empties it from there.
TEST_F(AtTheRegister, ARobberEmptiesTheMarkedRegisterFromEitherSideOfTheCounter) {
    ASSERT_NO_FATAL_FAILURE(StartTheRobbery());
    const Vec3 till = Prop(GasStationElement::Drawer1).position();
    const ObjectivesUI& objectives = *ObjectivesUI::Instance();
    const struct {
        const char* from;
        plan::Spot start;
    } approaches[] = {
        {"the shop floor", {At(2.2f, 5), plan::north}},
        {"the shop floor at an angle", {At(4.2f, 5.4f), plan::north}},
        {"behind the counter", {At(2.2f, 9.3f), plan::south}},
    };
    for (const auto& [from, start] : approaches) {
        SCOPED_TRACE(from);
        PlacePlayer(start);
        Face(till);
        RunFor(0.5f);
        ASSERT_TRUE(objectives.objectiveMarker->IsShowing());
        const Vec2 mark = objectives.objectiveMarker->rect().AnchoredPosition(), canvas = objectives.canvasRect->Size();
        // The mark is placed from the middle of the canvas, the viewport from its corner with
        // sides of length 1. Dividing by the canvas size and adding a half makes them comparable:
        // on a canvas 1000 wide, an x of 250 becomes 0.75. The tolerance is a twentieth of the
        // screen.
        const Vec3 onScreen = objectives.uiCamera->WorldToViewport(till);
        EXPECT_NEAR(mark.x / canvas.x + 0.5f, onScreen.x, 0.05f) << "the mark shows on the till";
        EXPECT_NEAR(mark.y / canvas.y + 0.5f, onScreen.y, 0.05f) << "the mark shows on the till";

        // He stops where the cash bar shows, and stays there.
        PressKey(Key::W);
        WaitUntil("the cash bar", [] { return FindWidget("CashBar") != nullptr; }, 3);
        ReleaseKey(Key::W);
        // Loot is compared only after he has let go of the key and come to rest, so the money is
        // made standing still and not in passing.
        RunFor(0.3f);
        const int before = Loot();
        RunFor(1);
        EXPECT_GT(Loot(), before) << Distance(Here().XZ(), till.XZ()) << " m from the till";
        if (start.yaw == plan::north) EXPECT_LT(Here().z, At(0, 7).z) << "he stays on the shop floor";
        // Matches the first approach only, as its start is built from the same numbers, so a
        // single picture is taken.
        if (start.position == At(2.2f, 5)) Shot("gas-register-from-the-shop-floor");
    }
}

// Players stop where a register looks within reach: often a stride short of the counter, or beside the till rather
// than square in front of it. It pays there, from either side.
TEST_F(AtTheRegister, ARobberWhoStopsShortOfTheCounterStillEmptiesTheRegister) {
    ASSERT_NO_FATAL_FAILURE(StartTheRobbery());
    const struct {
        const char* where;
        plan::Spot start;
        float aside, shortOfTheCounter;
    } stops[] = {
        {"on the shop floor", {At(2.2f, 5), plan::north}, 0, 0.3f},
        {"on the shop floor beside the till", {At(2.2f, 5), plan::north}, 0.5f, 0.2f},
        {"behind the counter", {At(2.2f, 9.3f), plan::south}, 0, 0.3f},
    };
    for (const auto& [where, start, aside, shortOfTheCounter] : stops) {
        SCOPED_TRACE(where);
        PlacePlayer(start);
        PressKey(Key::W);
        // Three seconds of walking press him against the counter, wherever its edge is, so the
        // distances in the table count from the place where it stops him and not from a fixed
        // coordinate.
        RunFor(3);
        ReleaseKey(Key::W);
        // Going against his own facing moves him away from the counter on both sides: facing north
        // he loses 0.3 in z, facing south he gains it. The step aside is along x in either case.
        PlacePlayer({Here() - start.Forward() * shortOfTheCounter + Vec3{aside, 0, 0}, start.yaw});
        RunFor(0.5f);
        const int before = Loot();
        RunFor(1);
        EXPECT_GT(Loot(), before);
    }
}

TEST_F(Heist, ARobberWhoJumpsOntoTheCounterComesDownBehindIt) {
    StartAt(SiteId::GasStation1);
    EnterSite(site);
    WalkTo(At(1, 6.2f), 0.2f);
    Face(At(1, 12) + Vec3{0, 1.5f, 0});
    PressKey(Key::W);
    RunFor(0.2f);
    // The key for walking stays down through the jump, so that he is carried on over the counter
    // instead of dropping back in front of it.
    TapKey(Key::Space);
    RunFor(3);
    ReleaseKey(Key::W);
    // Not wedged on the counter under the hatch's lintel, but down among the registers.
    EXPECT_GT(Here().z, At(0, 8.2f).z);
    EXPECT_LT(Here().y, At(0, 0).y + 1.2f);
}

TEST_F(Heist, LeavingWithLootLocksEverySiteAndDyingLosesIt) {
    StartAt(SiteId::GasStation2);
    const int before = StoredMoney();
    EnterSite(site);
    // Opening the counter's door is threat enough.
    WalkToWork(site);
    RunFor(5);
    ASSERT_GT(Loot(), 0);

    // 99 m and 101 m bracket the distance of 100 m at which the robbery becomes an escape. The 1.1
    // s give the job as long to notice him here as it gets for the text at 101 m.
    PlacePlayer(DownTheStreet(99));
    RunFor(1.1f);
    EXPECT_TRUE(Job().jobAvailable);
    PlacePlayer(DownTheStreet(101));
    WaitForText("Escape the police!", 1.1f);
    // A different site is tried, since the lock during an escape holds for more than the one that
    // was robbed.
    MoveTo(SiteId::BetCenter);
    WalkTo(At(0, -1.1f), 0.3f);
    EXPECT_TRUE(DoorOf(site, 0).isLocked);
    EXPECT_FALSE(CanTap("Door"));

    Die();
    EXPECT_TRUE(Shows("You died during the robbery!"));
    EXPECT_EQ(StoredMoney(), before);
    // The same door that was locked must let him in now that the loot is lost.
    MoveTo(SiteId::BetCenter);
    EnterSite(site);
}

TEST_F(Heist, TheBetCentersSafeIsDrilledWhileSwatCome) {
    StartAt(SiteId::BetCenter);
    WalkTo(At(0, -1.1f), 0.3f);
    OpenNearestDoor(site);
    GiveWeapon(fragGrenade, 1);
    DrawWeapon(fragGrenade);
    // Aims through the open door from the outside, so the explosion raises the alarm before he has
    // set foot in the hall.
    Face(At(0, 9) + Vec3::up);
    EXPECT_EQ(WantedLevel(), 0);
    Fire();
    WaitUntil("the alarm", [&] { return Job().jobStarted; }, 2);
    EXPECT_EQ(WantedLevel(), 2);

    RunFor(5);
    EnterSite(site);
    Shot("bet-inside");
    WalkToWork(site);
    WaitForText("DRILL NEEDED!", 1);
    // The drill is handed over while he stands at the safe, and mounting must begin without
    // another step. Once mounted it is used up, which the count of zero below checks.
    GiveItem(SpecialItem::Drill, 1);
    WaitForText("MOUNTING DRILL", 1.1f);
    EXPECT_NEAR(SecondsUntil("Drill Mounted!"), 10, 0.2f);
    const float mounted = Time::Now();
    EXPECT_EQ(PlayerWeapons::Instance()->HaveDrill(), 0);
    Face(Prop(BetCenterElement::Drill).position());
    RunFor(1);
    Shot("bet-drill");

    WaitUntil("a SWAT truck", [] { return !Vehicles(swatCar).empty(); });
    // Both times run from the mounting: the truck after 16.7 s, and the safe 50 s later at 66.7 s.
    EXPECT_NEAR(Time::Now() - mounted, 16.7f, 0.3f);
    WaitForText("The safe is open!", 60);
    EXPECT_NEAR(Time::Now() - mounted, 66.7f, 0.3f);
    RunFor(2.1f);
    EXPECT_NEAR(Prop(BetCenterElement::SafeDoor).transform().EulerAngles().y, 80, 1.5f);
    Shot("bet-safe-open");
    // The 2.1 s already waited for the door to swing make this a full minute of emptying the safe.
    EXPECT_NEAR(SecondsUntil("Escape the police to keep the money!"), 57.9f, 0.5f);
    EXPECT_THAT(Loot(), testing::AllOf(testing::Ge(10000), testing::Lt(30020)));
    EscapeAndExpect(2, 2);
}

TEST_F(CaseHeist, TheJewelryStoreGivesTwoStarsOnlyForEverything) {
    StartAt(SiteId::JewelryStore);
    const auto& cases = plan::SiteOf(site).cases;
    const auto glass = [&] { return Triangles(Prop(JewelryStoreElement::Glass)); };
    const auto jewels = [&] { return Triangles(Prop(JewelryStoreElement::Jewellery)); };
    // Looks at the jewellery over one case, to tell a piece taken there from one missing
    // elsewhere.
    const auto jewelsIn = [&](int index) { return CornersOver(Prop(JewelryStoreElement::Jewellery), cases[index]); };
    const int wholeGlass = glass(), allJewels = jewels(), secondCase = jewelsIn(1);
    EnterSite(site);
    Shot("jewelry-inside");

    WalkToCase(site, 0);
    EXPECT_EQ(WantedLevel(), 0);
    Shot("jewelry-case");
    Tap("BREAK GLASS");
    EXPECT_EQ(WantedLevel(), 2);
    EXPECT_EQ(CornersOver(Prop(JewelryStoreElement::Glass), cases[0]), 0);
    // Holds exactly only because the cases have equal shares of the glass: breaking one of them
    // takes one share of the triangles.
    EXPECT_EQ(glass(), wholeGlass - wholeGlass / Count(cases));
    RunFor(0.15f);
    Shot("jewelry-broken");
    // The expected loot grows inside the check: pieces worth 300 and 200 would expect 300 and then
    // 500.
    for (int taken = 0; const int value : cases[0].values) {
        Tap("STEAL");
        EXPECT_EQ(Loot(), taken += value);
    }
    EXPECT_EQ(jewelsIn(0), 0);
    EXPECT_EQ(jewelsIn(1), secondCase);
    EXPECT_FALSE(CanTap("STEAL"));

    EmptyCases(1, 1);
    // Three corners to each remaining triangle, and as many corners over the last case, mean that
    // nothing is left over any other.
    EXPECT_EQ(jewels() * 3, jewelsIn(Count(cases) - 1));
    DrillAndEmptySafe();
    EXPECT_TRUE(Shows("There is more jewellery to steal!"));
    EscapeAndExpect(1, 2);

    // Coming back must restore the glass and the jewels, or the second run would have nothing to
    // break or steal.
    MoveTo(site);
    EXPECT_EQ(glass(), wholeGlass);
    EXPECT_EQ(jewels(), allJewels);
    EnterSite(site);
    EmptyCases(0, 0);
    EXPECT_EQ(jewels(), 0);
    DrillAndEmptySafe();
    EscapeAndExpect(2, 2);
}

TEST_F(CaseHeist, TheWatchShopSendsSwatAndMindsALastWatch) {
    StartAt(SiteId::WatchShop);
    ShowOnMap();
    EXPECT_TRUE(Shows("$10000"));
    Shot("watch-on-map");
    TapKey(Key::M);
    // Waiting before the first blow shows that the 36 s to the truck count from the broken glass
    // and not from the arrival.
    RunFor(30);

    EnterSite(site);
    Shot("watch-inside");
    WalkToCase(site, 0);
    Tap("BREAK GLASS");
    const float started = Time::Now();
    EXPECT_TRUE(Shows("Steall all the watches!"));
    EXPECT_FALSE(ObjectivesUI::Instance()->objectiveMarker->IsShowing());
    for (int watch = 0; watch < 3; ++watch) Tap("STEAL");
    WaitUntil("a SWAT truck", [] { return !Vehicles(swatCar).empty(); }, 60);
    EXPECT_NEAR(Time::Now() - started, 36, 1.5f);

    EmptyCases(1, 1);
    // One watch is left of the $10000 that the map promises, which makes that watch worth 500.
    EXPECT_EQ(Loot(), 9500);
    EscapeAndExpect(1, 2);
}

TEST_F(CaseHeist, ARunCutShortLeavesNothingBehindForTheNext) {
    StartAt(SiteId::JewelryStore);
    EnterSite(site);
    WalkToCase(site, 0);
    // Leaving with an unbroken case in reach must take its button away.
    LeaveSite(site);
    EXPECT_FALSE(FindWidget("BREAK GLASS"));

    // He dies first with a jewel on offer, and then waiting for a drill.
    EnterSite(site);
    EmptyCase(0, 1);
    Die();
    MoveTo(site);
    EnterSite(site);
    WalkToCase(site, 6);
    Tap("BREAK GLASS");
    // The case is broken but nothing taken yet, so any sum here would be left from the run in
    // which he died.
    EXPECT_EQ(Loot(), 0);
    PlacePlayer(plan::SiteOf(site).Hall());
    WalkToWork(site);
    WaitForText("DRILL NEEDED!", 1);
    Die();

    MoveTo(site);
    // He died waiting for a drill. Should that wait outlive him, having one now would begin the
    // mounting while he is still at the cases.
    GiveItem(SpecialItem::Drill, 1);
    EnterSite(site);
    EmptyCase(0);
    RunFor(2);
    EXPECT_FALSE(Shows("MOUNTING DRILL"));

    PlacePlayer(plan::SiteOf(site).Hall());
    WalkToWork(site);
    WaitForText("MOUNTING DRILL", 1);
    // Kept as text before the team changes, so that the very sum on show can be looked for
    // afterwards.
    const std::string loot = fmt::format("${}", Loot());
    ASSERT_TRUE(Shows(loot));
    // Changing teams in the middle of mounting has to end the job as death does, with its
    // progress, its sum and the job itself gone.
    Game().ChangePlayerTeam();
    WaitForRespawn();
    EXPECT_FALSE(Shows("MOUNTING DRILL"));
    EXPECT_FALSE(Shows(loot));
    EXPECT_FALSE(Job().jobCreated);
    ShowOnMap();
    EXPECT_TRUE(Shows("$5000"));
    EXPECT_FALSE(Shows("$12000 - $20000"));
}

}  // namespace

}  // namespace corvadine
