/*
 * Plays whole vault robberies at the Central Bank and the Casino, checking guards, SWAT, loot and
 * stars at fixed moments. The fixture holds the stretch they share: the C4 is planted at the vault
 * door, he backs off, the blast opens the way and he steps inside. That stretch needs him at his
 * work place with C4 in hand, so GiveItem and WalkToWork come before it, in either order. Timings
 * count from when the bomb is planted or when he enters the vault.
 */
#include "core/profile/player_data.h"
#include "jobs/framework/site_elements.h"
#include "platform/scene/world.h"
#include "play/heists/heist.h"
#include "player/weapons/player_weapons.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/police_siren.h"

namespace corvadine {

namespace {

class VaultHeist : public Heist {
protected:
    Vec3 VaultDoor() const { return plan::SiteOf(site).FirstOpening(plan::OpeningKind::Vault).spot.position; }

    /// From the vault door, with C4 in his pocket.
    void PlantAndWaitForTheBlast() {
        WaitForText("PLANTING C4 BOMB", 1.1f);
        Face(VaultDoor() + Vec3::up);
        EXPECT_NEAR(SecondsUntil("Bomb Planted!"), 12.5f, 0.4f);
        const float planted = Time::Now();
        EXPECT_EQ(PlayerWeapons::Instance()->HaveC4(), 0);
        // The hall lies on the negative z side of the door and the vault on the positive side. The
        // walk back counts towards the ten seconds measured from planting.
        WalkTo(VaultDoor() + Vec3{1, 0, -7});
        Face(VaultDoor() + Vec3::up);
        WaitForText("Vault Open!", 11);
        EXPECT_NEAR(Time::Now() - planted, 10, 0.1f);
    }

    void StepOntoTheVaultFloor() {
        // Stopping before the middle of the opening first makes the second leg run straight
        // through it along z.
        WalkTo(VaultDoor() - Vec3{0, 0, 1.5f}, 0.3f);
        WalkTo(VaultDoor() + Vec3{0, 0, 2});
    }

    void BreakIn() {
        GiveItem(SpecialItem::C4, 2);
        EnterSite(site);
        DefeatAttackers();
        WalkToWork(site);
        PlantAndWaitForTheBlast();
    }
};

TEST_F(VaultHeist, TheCentralBankPaysInFullAndKeepsItsBestStars) {
    StartAt(SiteId::CentralBank);
    EnterSite(site);
    EXPECT_EQ(WantedLevel(), 3);
    EXPECT_TRUE(Shows("Find the safe!"));
    EXPECT_EQ(Attackers(Kind::JobStaticActor), 4);
    WalkTo(At(0, 8));
    Shot("bank-hall");
    DefeatAttackers();

    WalkToWork(site);
    // He arrives without C4 here, so the job has to ask for it before he is given some.
    WaitForText("C4 BOMB NEEDED!", 1);
    GiveItem(SpecialItem::C4, 2);
    PlantAndWaitForTheBlast();
    RunFor(0.25f);
    Shot("bank-blast");
    RunFor(4);
    Shot("bank-vault-open");

    DefeatAttackers();
    StepOntoTheVaultFloor();
    const float entered = Time::Now();
    EXPECT_EQ(Attackers(Kind::JobStaticActor), 2);
    EXPECT_EQ(Attackers(Kind::SWAT), 2);
    Shot("bank-loot");
    WaitUntil(
        "them to reach the vault",
        [&] {
            return std::ranges::any_of(Attackers(),
                                       [&](const auto& one) { return Distance(one->position(), Here()) < 12; });
        },
        40);
    // Fights at 44 seconds after entry however long they took to come: if they reached him after
    // 30, this runs 14 more.
    RunFor(entered + 44 - Time::Now());
    DefeatAttackers();
    RunFor(1.5f);
    EXPECT_EQ(Attackers(Kind::SWAT), 3);
    WaitForText("Escape the police to keep the money!", 80);
    EXPECT_NEAR(Time::Now() - entered, 120, 0.5f);
    EXPECT_NEAR(Loot(), 50007, 7);
    EXPECT_FALSE(Prop(VaultElement::Cash).IsActive());
    EscapeAndExpect(3, 3);

    MoveTo(site);
    EXPECT_TRUE(Prop(VaultElement::SafeDoor).IsActive());
    // The second robbery is cut short after five seconds and expects 1 where the first expected 3,
    // yet jobComplete must still read 3 after a restart.
    BreakIn();
    StepOntoTheVaultFloor();
    RunFor(5);
    EscapeAndExpect(1, 3);
    Quit();
    StartAt(site);
    EXPECT_EQ(Job().jobComplete, 3);
    ShowOnMap();
    Shot("bank-on-map");
}

TEST_F(VaultHeist, SwatVansWaitOutsideTheBankAndTrafficStopsUntilHeIsOut) {
    StartAt(SiteId::CentralBank);
    BreakIn();
    StepOntoTheVaultFloor();
    const auto vans = Vehicles(VehicleInfo::VehicleType::SwatCar);
    ASSERT_EQ(vans.size(), 2u);
    EXPECT_FALSE(TrafficManager::Instance()->requestCars);

    LeaveSite(site);
    EXPECT_TRUE(TrafficManager::Instance()->requestCars);
    // The sirens have a loop of their own, so that the long wait for one van's officers does not
    // eat into the three seconds the other's siren is given.
    for (const VehicleInfo* van : vans) {
        WaitUntil("the siren", [van] { return van->policeSiren->IsStarted(); }, 3);
    }
    for (const VehicleInfo* van : vans) {
        // The checks stop at the first that fails, so GetAggressiveAI is asked only of SWAT
        // officers within 30 metres of the van.
        const auto guardsIt = [van](const AICharacterController* officer) {
            return officer->characterInfo->characterType == Kind::SWAT &&
                   Distance(officer->position(), van->position()) < 30 &&
                   officer->GetAggressiveAI()->objective == AIAggressive::Objective::Protect;
        };
        WaitUntil(
            "the van's officers", [&] { return std::ranges::any_of(FindAll<AICharacterController>(), guardsIt); }, 90);
        EXPECT_LT(Distance(van->position(), Here()), 40);
    }
    Face(vans.front()->position());
    Shot("bank-swat-vans");
}

TEST_F(VaultHeist, ADeathWhilePlantingKeepsTheC4AndTheVaultShut) {
    StartAt(SiteId::CentralBank);
    GiveItem(SpecialItem::C4, 2);
    EnterSite(site);
    DefeatAttackers();
    WalkToWork(site);
    WaitForText("PLANTING C4 BOMB", 1);
    Die();
    EXPECT_FALSE(Shows("PLANTING C4 BOMB"));

    MoveTo(site);
    // Twenty seconds outlast the ten-second fuse, so a charge left burning would have opened the
    // vault by now.
    RunFor(20);
    EXPECT_EQ(Job().jobStep, 0);
    EXPECT_TRUE(Prop(VaultElement::SafeDoor).IsActive());
    EnterSite(site);
    EXPECT_EQ(Attackers(Kind::JobStaticActor), 4);
}

TEST_F(VaultHeist, TheCasinoSendsSwatEarlyAndPaysForPartOfItsVault) {
    StartAt(SiteId::Casino);
    GiveItem(SpecialItem::C4, 2);
    EnterSite(site);
    EXPECT_EQ(Attackers(Kind::JobStaticActor), 3);
    WalkTo(At(0, 8));
    Shot("casino-hall");
    DefeatAttackers();
    WalkToWork(site);
    PlantAndWaitForTheBlast();
    // Two SWAT are here as soon as the vault opens, and stepping inside brings the count to four;
    // at the bank two are expected once he is inside.
    EXPECT_EQ(Attackers(Kind::SWAT), 2);
    StepOntoTheVaultFloor();
    EXPECT_EQ(Attackers(Kind::SWAT), 4);

    RunFor(71.5f);
    DefeatAttackers();
    WalkTo(VaultDoor() - Vec3{0, 0, 1.5f});
    EXPECT_TRUE(Shows("There is more! Keep collecting or escape the police!"));
    EXPECT_NEAR(Loot(), 30000, 300);
    EscapeAndExpect(2, 3);
}

}  // namespace

}  // namespace corvadine
