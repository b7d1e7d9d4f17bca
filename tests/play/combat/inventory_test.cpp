#include "content/weapons/weapon_models.h"
#include "core/profile/player_data.h"
#include "hud/shop/weaps_stats_ui.h"
#include "play/combat/combat_play.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

TEST_F(Combat, ItemsAreSpentOnlyWhenTheyDoSomeGood) {
    StartInTheStreet(Robber);
    for (int item = 1; item <= static_cast<int>(SpecialItem::Drugs); ++item)
        GiveItem(static_cast<SpecialItem>(item), 1);
    const PlayerWeapons& carried = *Weapons().playerWeapons;
    const auto use = [&](const char* tile, float seconds) {
        if (!Weapons().IsWeapsMenuVisible()) TapKey(Key::Q);
        Hold(tile, seconds);
    };

    Game().SetPlayerHealth(90, 100);
    const std::pair<const char*, const char*> refusals[] = {
        {"Armour", "Your armour is already full!"},
        {"Medkit", "Your health is already full!"},
        {"Fuel canister", "You need to drive a vehicle!"},
        {"C4", "You can use C4 bombs only on robberies!"},
        {"Drill", "You can use the DRILL only on robberies!"},
    };
    for (auto [tile, refusal] : refusals) {
        use(tile, 0.1f);
        WaitForText(refusal, 1);
        EXPECT_FALSE(Weapons().IsWeapsMenuVisible());
    }
    EXPECT_EQ(carried.specialWeapons, 10111111);

    Game().SetPlayerHealth(89.9f, 20);
    const std::pair<const char*, const char*> uses[] = {
        {"Armour", "Armour restored!"}, {"Medkit", "Health restored!"}, {"Drugs", "Drugs will regenerate your health"}};
    for (auto [tile, result] : uses) {
        if (!Weapons().IsWeapsMenuVisible()) TapKey(Key::Q);
        const Finger finger = Press(tile);
        WaitForText(result, 10);
        Lift(finger);
    }
    EXPECT_EQ(Me().GetArmour(), 100);
    EXPECT_EQ(Me().GetHealth(), 100);
    EXPECT_NEAR(Me().drugged, 120, 1);
    EXPECT_EQ(PlayerData::Instance()->GetSpecialWeapsData(Robber), 10001110);
}

TEST_F(Combat, DeathAndTheTaserMayInterruptAnything) {
    StartInTheStreet(Cop);
    const auto reload = [&] {
        Fire();
        RunFor(1.1f);
        Tap("Reload");
        RunFor(0.4f);
    };
    const auto putAway = [&] {
        TapKey(Key::Q);
        Tap(content::WeaponName(1));
    };
    const auto windUp = [&] { Hold("Fire", 0.2f); };
    const std::pair<int, std::function<void()>> moments[] = {{9, reload}, {11, reload}, {11, putAway}, {17, windUp}};

    for (const bool deadly : {false, true}) {
        for (const auto& [index, begin] : moments) {
            SCOPED_TRACE(fmt::format("{} during {}", deadly ? "death" : "taser", content::WeaponName(index)));
            DrawNew(index, index == 17 ? 2 : 40);
            FaceTheSky();
            begin();
            const int rounds = Weapon(index).ammo + Weapon(index).totalAmmo;
            if (deadly) {
                Me().GiveDamage(1000, nullptr, false);
                WaitForRespawn();
            } else {
                Controller().StartTaserOnPlayer(2);
                RunFor(4);
            }
            EXPECT_EQ(Weapon(index).ammo + Weapon(index).totalAmmo, rounds);
            EXPECT_FALSE(WeapsStatsUI::Instance()->grenadeDistanceFill->IsShowing());
            EXPECT_EQ(Weapons().CurrentIndex(), deadly ? 0 : index);
            DrawWeapon(index);
            FaceTheSky();
            Fire();
            RunFor(2);
        }
    }
}

}  // namespace
}  // namespace corvadine
