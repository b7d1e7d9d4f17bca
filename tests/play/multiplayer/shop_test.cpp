/*
 * Buys from the online shop as a robber and as a cop, and checks that money moves when the server
 * answers and not before. Both tests start from player stats set at joining, open the shop and pay
 * through one helper that holds the server up during the tap. What was bought is then looked at
 * from another side: after leaving and joining again, or through the eyes of a peer.
 */
#include "content/weapons/weapon_models.h"
#include "core/profile/player_data.h"
#include "net/model/special_items.h"
#include "play/multiplayer/shared_city.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {
namespace {

class OnlineShop : public SharedCity {
protected:
    // Loaded rounds and reserve together, so reloading doesn't change the sum. A weapon he doesn't
    // own counts as 0.
    static int RoundsOf(int weapon) {
        return Weapon(weapon).available ? Weapon(weapon).ammo + Weapon(weapon).totalAmmo : 0;
    }

    void OpenShop() {
        Tap("Weapons");
        Tap("SHOP");
    }

    /// Taps it while the server is held up.
    void ExpectToPayOnlyAtTheAnswer(std::string_view button, int price) {
        const int before = PlayerData::Instance()->GetPlayerMoney();
        server.KillGame();
        Tap(button);
        RunFor(1);
        EXPECT_TRUE(Shows("..."));
        // Still the old sum while the button waits. Had the client paid by itself, it would show
        // here.
        EXPECT_EQ(PlayerData::Instance()->GetPlayerMoney(), before);
        server.ResumeGame();
        WaitForTextToGo("...", 1);
        EXPECT_EQ(PlayerData::Instance()->GetPlayerMoney(), before - price);
        // The server's stored stats must agree with the client, or the purchase would be undone at
        // the next join.
        EXPECT_EQ(StoredStats().Money(Game().playerTeam), before - price);
    }
};

TEST_F(OnlineShop, ANewRobberUnlocksAWeaponAndStillOwnsItAfterARestart) {
    JoinAs("Ann", Robber, street, [](MPPlayerStats& stats) { stats.robberMoney = 6000; });
    for (int weapon = 1; weapon <= MPWeaponsData::Count; ++weapon) {
        EXPECT_EQ(RoundsOf(weapon), weapon == 2 || weapon == 4 || weapon == 15 ? 990 : 0) << weapon;
    }

    OpenShop();
    Shot("online-shop");
    Tap(fmt::format("Shop/{}", content::WeaponName(3)));
    ExpectToPayOnlyAtTheAnswer("Confirm", 5000);
    Tap("Shop/Close");
    if (AdvertShows()) CloseAdvert();
    // The server hears only of the first of a burst that hits nobody. It learns of the rest with the next purchase.
    DrawWeapon(4);
    Face(Here() + Vec3{0, 50, 1});
    Fire(7);
    const int roundsLeft = RoundsOf(4);
    OpenShop();
    ExpectToPayOnlyAtTheAnswer(fmt::format("Shop/{}", content::WeaponName(3)), 160);
    ExpectToPayOnlyAtTheAnswer("Shop/Medkit", 500);
    // The singleplayer purse is kept apart and is untouched by what he spends online.
    EXPECT_EQ(Stored("r_money"), 3000);

    Quit();
    EnterLobby();
    SpawnAs(Robber, street);
    EXPECT_EQ(RoundsOf(3), 21);
    EXPECT_EQ(RoundsOf(4), roundsLeft);
    EXPECT_EQ(PlayerWeapons::Instance()->HaveMedKit(), 1);
    // What is left of 6000 after 5000 for the unlock, 160 for ammunition and 500 for the medkit.
    EXPECT_TRUE(Shows("$340"));
}

TEST_F(OnlineShop, ACopPaysHisOwnPricesAndHisItemsWorkForAllToSee) {
    JoinAs("Bob", Cop, street, [](MPPlayerStats& stats) {
        stats.copMoney = 2000;
        // Weapon numbers start at 1 and the list at 0, hence the subtraction.
        stats.Weapons(Cop)[11 - 1] = 30;
    });
    const Peer& ann = Meet("Ann", Robber, Ahead(5));
    OpenShop();
    ExpectToPayOnlyAtTheAnswer(fmt::format("Shop/{}", content::WeaponName(11)), 130);
    for (const char* item : {"Shop/Armour", "Shop/Medkit"}) ExpectToPayOnlyAtTheAnswer(item, 500);
    Tap("Shop/Close");
    if (AdvertShows()) CloseAdvert();

    Me().GiveDamage(150, nullptr, false);
    const auto seen = [&] { return std::pair(ann.players.at(MyId()).health, ann.players.at(MyId()).armour); };
    WaitUntil("her to see him hurt", [&] { return seen() == std::pair(50, 0); }, 1);
    // Armour goes first, so the expected states build on one another: 50/0 becomes 50/100, then
    // 100/100. Another order would need other pairs.
    for (auto [item, result] : {std::pair{"Strip/Armour", std::pair(50, 100)}, {"Strip/Medkit", std::pair(100, 100)}}) {
        if (!Weapons().IsWeapsMenuVisible()) TapKey(Key::Q);
        const Finger finger = Press(item);
        WaitUntil(item, [&] { return seen() == result; }, 5);
        Lift(finger);
        RunFor(0.2f);
        EXPECT_EQ(Vec2(Me().GetHealth(), Me().GetArmour()), Vec2(result.first, result.second));
    }
    EXPECT_EQ(PlayerWeapons::Instance()->specialWeapons, noSpecialItems);
    EXPECT_EQ(StoredStats().copSpecialWeapons, noSpecialItems);
}

}  // namespace
}  // namespace corvadine
