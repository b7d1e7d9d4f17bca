/*
 * Robs the online sites through the player's own screen, with a test server running the game and
 * scripted peers as crew mates and cops. The fixture's site field picks the place, and the helpers
 * that look up rules, props and the mirrored job go through it, so it has to be set before they
 * are used. A plain robbery runs from Arrive to JoinTheCrew, TakeEverything and Escape; a test
 * with an unusual course takes some of these steps by hand.
 */
#include "content/plan/island.h"
#include "jobs/framework/door.h"
#include "jobs/framework/site_elements.h"
#include "jobs/framework/vault_door_pieces.h"
#include "net/model/object_table.h"
#include "net/model/special_items.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/effects/the_explosion.h"
#include "support/play_online.h"

namespace corvadine {

namespace {

using plan::SiteId;
using plan::SiteKind;

void WithTools(MPPlayerStats& stats) {
    // The inner result is the input of the outer call, so one value carries both counts. Bob gets
    // it once, when he joins, and in EverySiteOnline this stock has to do for two robberies.
    stats.robberSpecialWeapons = WithCount(WithCount(noSpecialItems, SpecialItem::C4, 2), SpecialItem::Drill, 2);
}

class OnlineSites : public PlayOnline {
protected:
    const plan::Site& Site() const { return plan::SiteOf(site); }
    int Id() const { return static_cast<int>(site); }
    MPJob& Mirror() const { return *MPJobs::Instance()->JobInfo(Id()); }
    // Dereferences what ElementOf finds, which is null while the block is unloaded, so it may be
    // called only with the site streamed in.
    Object& Prop(int elementId) const { return *ElementOf(site, elementId); }
    int BlastParticles() const { return Prop(VaultElement::Explosion).Get<TheExplosion>()->particles->ParticleCount(); }
    plan::Spot InTheHall(float x) const { return {Site().Hall().Offset(x, 0, 0.6f)}; }
    plan::Spot FarAway() const {
        const auto distance = [&](const plan::Junction& junction) { return Distance(junction.position, Site().front); };
        return {std::ranges::max(plan::Junctions(), {}, distance).position};
    }

    /// The site holds this money, and the wanted time is short. He stands in its hall.
    void Arrive(SiteId id, int money) {
        // Id() and Site() read this field, so it is set before the rules are looked up.
        site = id;
        plan::OnlineRules& rules = server.settings.siteRules[Id()];
        // Equal limits leave no room for chance: with 5000 in both, a crew of two gets 2500 each.
        rules.moneyMin = rules.moneyMax = money;
        rules.wantedTime = 5;
        server.StartGame();
        JoinAs("Bob", Robber, OutsideOf(site), WithTools);
        EnterSite(site);
    }

    void MeetCops() {
        for (const char* name : {"Cat", "Cyd"}) Meet(name, Cop, plan::CopSpawns().back());
    }

    void JoinTheCrew() {
        Tap("Crew");
        Tap("Join");
        WaitUntil("a place in the crew", [&] { return Mirror().LocalPlayerIsMember(); }, 2);
    }

    Peer& Recruit(const std::string& name, float x) {
        Peer& mate = Meet(name, Robber, InTheHall(x));
        mate.JoinCrew(Id());
        return mate;
    }

    void EmptyCase(int index, int pieces) {
        WalkToCase(site, index);
        Tap("BREAK GLASS");
        for (int i = 0; i < pieces; ++i) Tap("STEAL");
        RunFor(0.3f);
    }

    /// From the start of the robbery to its finish.
    void TakeEverything() {
        // The loop does nothing at a site without cases. What follows depends on the kind: a gas
        // station has two more spots and a second work point, a casino or the central bank has a
        // vault to wait for, and elsewhere the work point alone leads to the finish.
        for (int i = 0; i < Count(Site().cases); ++i) EmptyCase(i, Count(Site().cases[i].values));
        PlacePlayer(Site().Hall());
        WalkToWork(site);
        if (Site().kind == SiteKind::GasStation) {
            RunFor(7);
            for (const float x : {1.f, -1.f}) WalkTo(InSite(site, x, 9.15f), 0.2f);
            WalkTo(Site().heist.workPoints[1]);
        } else if (Site().kind == SiteKind::Casino || Site().kind == SiteKind::CentralBank) {
            WaitForText("Vault open!");
            WalkTo(Site().heist.lootPoint);
        }
        WaitUntil("the finish", [&] { return Mirror().jobStep == JobData::Finished; }, 60);
    }

    /// Gives what he was paid.
    int Escape() {
        const int before = MyStats().robberMoney;
        LeaveSite(site);
        PlacePlayer(FarAway());
        WaitForText("Robbery Complete!");
        EXPECT_TRUE(Shows("You are richer!"));
        EXPECT_EQ(StoredStats().robberMoney, MyStats().robberMoney);
        return MyStats().robberMoney - before;
    }

    SiteId site = SiteId::GasStation1;
};

TEST_F(OnlineSites, ACrewGathersAtTheBankBlowsItsVaultAndIsPutOutAtTheReset) {
    Arrive(SiteId::CentralBank, 10000);
    Tap("Crew");
    WaitForText("There are not enough COPS online!", 2);
    MeetCops();
    RunFor(1.1f);
    Tap("Join");
    WaitForText("1/5", 2);
    EXPECT_TRUE(Shows("The robbery will begin starting when the MIN CREW is reached!"));
    const Peer& ann = Recruit("Ann", 2);
    WaitForText("50% split. Your cut: up to $5000!", 2);
    EXPECT_TRUE(Shows("The robbery will start in"));
    Shot("online-crew");

    WaitForText("Robbery Started!");
    EXPECT_TRUE(Shows("Find and blow up the vault door!"));
    EXPECT_FALSE(Shows("2/5"));
    WalkTo(InSite(site, 0, 11));
    Shot("online-bank-hall");
    EXPECT_TRUE(Mirror().jobActors.front()->IsCrouching());
    WalkToWork(site);
    WaitForText("Bomb Planted!", 6);
    EXPECT_TRUE(Shows("20 seconds until detonation!"));
    EXPECT_TRUE(Prop(VaultElement::Bombs).IsActive());

    WaitForText("Vault open!", 21);
    const VaultDoorPieces& rubble = *Prop(VaultElement::DoorPieces).Get<VaultDoorPieces>();
    RunFrames(2);
    EXPECT_GT(BlastParticles(), 0);
    EXPECT_TRUE(rubble.pieces.front()->IsLive());
    WalkTo(Site().heist.lootPoint);
    RunFor(10.5f);
    Shot("online-looting");
    EXPECT_FALSE(rubble.pieces.front()->IsLive());
    WaitForText("Escape the police to keep the $5000 that you stole!");
    EXPECT_FALSE(Prop(VaultElement::Cash).IsActive());

    // The wait ends with just under 126 s of cooldown left, so the whole seconds are 125 and the
    // message reads 02:05.
    WaitUntil(
        "125 s of cooldown",
        [&] { return Time::Now() - Mirror().finishTime > static_cast<float>(Mirror().robberyCooldown) - 126; }, 200);
    Tap("Crew");
    EXPECT_TRUE(Shows("This place was robbed recently! Please wait for 02:05 minutes!"));
    WaitUntil("the reset", [&] { return ann.sites[Id()].jobStep == JobData::Idle; }, 130);
    RunFor(0.5f);
    // He was still inside when the site reset, so he is put out at the eject position, and the
    // vault has its closed door back in place of the rubble.
    EXPECT_TRUE(Near(Here(), Mirror().ejectPos->position(), 0.3f));
    EXPECT_TRUE(Prop(VaultElement::SafeDoor).IsActive());
    EXPECT_FALSE(rubble.mainDoor->IsLive());
}

TEST_F(OnlineSites, ALatecomerIsTurnedAwayAndSeesNoSecondBlast) {
    // Set directly instead of through Arrive, since Bob has to join from afar, without tools, and
    // stay out of the crew.
    site = SiteId::Casino;
    JoinAs("Bob", Robber, FarAway());
    MeetCops();
    Peer& ann = server.Join("Ann", Robber, InTheHall(-2), WithTools);
    ann.JoinCrew(Id());
    Recruit("Dee", 2);
    WaitUntil("the start", [&] { return Mirror().jobStep >= JobData::Started; });
    EXPECT_FALSE(Shows("Robbery Started!"));
    ann.Teleport({Site().heist.workPoints.front().WithY(Site().FloorLevel())});
    RunFor(30);

    PlacePlayer(OutsideOf(site));
    // He loads the site after the explosion. The vault must show its opened state, with the safe
    // door gone and the rubble's main door in its place, but without particles or live pieces.
    const VaultDoorPieces& rubble = *Prop(VaultElement::DoorPieces).Get<VaultDoorPieces>();
    EXPECT_FALSE(Prop(VaultElement::SafeDoor).IsActive());
    EXPECT_EQ(BlastParticles(), 0);
    EXPECT_TRUE(rubble.mainDoor->IsLive());
    EXPECT_FALSE(rubble.pieces.front()->IsLive());
    EnterSite(site);
    Tap("Crew");
    EXPECT_TRUE(Shows("The robbery has already started! Come later!"));

    // A respawn takes him away without his walking out.
    Me().GiveDamage(1000, nullptr, true);
    Client().SendHPUpdate(0, 0, 1);
    // He was inside the site, so being more than 40 from its front shows that the respawn has
    // moved him.
    WaitUntil("the respawn", [&] { return Distance(Here(), Site().front) > 40; });
    WaitForControl();
    EXPECT_EQ(MPJobs::Instance()->CurrentJobInfo(), nullptr);
}

TEST_F(OnlineSites, TheWatchShopsCasesAreSharedAndOutlastItsStreaming) {
    // Triangle counts stand for what is left to see, because broken panes and stolen pieces drop
    // out of the shown meshes.
    const auto triangles = [&](int element) { return Prop(element).Get<MeshRenderer>()->ShownMesh()->TriangleCount(); };
    const auto state = [&] {
        return std::pair{triangles(WatchShopElement::Glass), triangles(WatchShopElement::Jewellery)};
    };
    const auto isSolid = [&](int index) {
        return !Prop(WatchShopElement::Glass).Child(index).Get<BoxCollider>()->IsTrigger();
    };
    Arrive(SiteId::WatchShop, 5000);
    const auto whole = state();
    MeetCops();
    JoinTheCrew();
    Peer& ann = Recruit("Ann", 1);
    WaitForText("Steall all the watches!");

    EmptyCase(1, 2);
    // There is one bit per pane and per piece. Case 1 sets glass bit 1; its two pieces follow the
    // three of case 0, so they are bits 3 and 4.
    EXPECT_EQ(ann.objects[SiteObjectIds(Id())[WatchShopElement::Glass]], 0b10);
    EXPECT_EQ(ann.objects[SiteObjectIds(Id())[WatchShopElement::Jewellery]], 0b11000);
    // A piece of -1 breaks the glass of case 6 without taking anything from it.
    ann.Command(ClientCommand::WatchAction, 6, -1);
    RunFor(0.3f);
    const auto robbed = state();
    // Two of 8 panes are broken, which leaves 6, and two of 24 pieces are stolen, which leaves 22.
    EXPECT_EQ(robbed, std::pair(whole.first / 8 * 6, whole.second / 24 * 22));
    EXPECT_FALSE(isSolid(1) || isSolid(6));
    Shot("online-watches");

    PlacePlayer(FarAway());
    // With the block unloaded the props are gone, so the look checked next has to be rebuilt from
    // the shared state.
    WaitUntil("the block to unload", [&] { return !ElementOf(site, WatchShopElement::Glass); });
    PlacePlayer(OutsideOf(site));
    EXPECT_EQ(state(), robbed);

    ann.Teleport(FarAway());
    PlacePlayer(FarAway());
    WaitUntil("the finish", [&] { return Mirror().jobStep == JobData::Finished; });
    PlacePlayer(OutsideOf(site));
    WaitUntil("the reset", [&] { return Mirror().jobStep == JobData::Idle; }, 200);
    RunFor(0.3f);
    EXPECT_EQ(state(), whole);
    EXPECT_TRUE(isSolid(1) && isSolid(6));
}

TEST_F(OnlineSites, ACrewOfTwoSharesItsLoot) {
    Arrive(SiteId::BetCenter, 5000);
    MeetCops();
    JoinTheCrew();
    Peer& ann = Recruit("Ann", 1);
    const int annHad = server.StatsOf(ann.uid).robberMoney;
    WaitForText("Find the safe and mount the drill!");
    TakeEverything();
    EXPECT_NEAR(Prop(BetCenterElement::SafeDoor).transform().EulerAngles().y, 80, 1.5f);
    WaitForTextToGo("that you stole!");
    WaitForText("$2500", 2);
    ann.Teleport(FarAway());
    EXPECT_EQ(Escape(), 2500);
    EXPECT_EQ(server.StatsOf(ann.uid).robberMoney, annHad + 2500);
}

class EverySiteOnline : public OnlineSites, public testing::WithParamInterface<int> {};

TEST_P(EverySiteOnline, IsRobbedToItsPayOutAndAgainAfterItsCooldown) {
    // Arrive writes only the money and the wanted time of these rules, so the values set here
    // survive it.
    plan::OnlineRules& rules = server.settings.siteRules[GetParam()];
    rules.minCrew = 1;
    rules.startTime = 2;
    rules.robberyCooldown = 20;
    Arrive(static_cast<SiteId>(GetParam()), 2400);
    for (const bool isFirst : {true, false}) {
        if (!isFirst) {
            WaitUntil("the reset", [&] { return Mirror().jobStep == JobData::Idle; });
            // The old text has to go, or the second Escape would take it for its own success.
            WaitForTextToGo("Robbery Complete!");
            PlacePlayer(OutsideOf(site));
            EnterSite(site);
        }
        JoinTheCrew();
        WaitForText("Robbery Started!", 3);
        TakeEverything();
        EXPECT_TRUE(Shows("Escape the police to keep the $2400 that you stole!"));
        EXPECT_EQ(Escape(), 2400);
    }
}

// Range leaves out its end, so the ids run from 0 to siteCount - 1, and a new site is covered once
// it is counted there.
INSTANTIATE_TEST_SUITE_P(Sites, EverySiteOnline, testing::Range(0, plan::siteCount));

}  // namespace

}  // namespace corvadine
