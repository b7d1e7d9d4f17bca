/*
 * Buys weapons, ammunition and items through the shop's tiles and dialogs, then compares the
 * stored balance and counts with what the screen shows. The fixture opens the shop, closes it and
 * sets the balance. Money and stock carry over from one purchase to the next within a test, so the
 * order of the taps decides the expected numbers.
 */
#include "core/profile/player_data.h"
#include "platform/ui/canvas.h"
#include "play/hud/hud_play.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {
namespace {

class Shop : public Hud {
protected:
    void OpenShop() {
        Tap("Weapons");
        Tap("SHOP");
    }

    void BackToTheGame() {
        Tap("Shop/Close");
        Tap("Strip/Close");
        // An advert may or may not follow the closing of the shop, so it is closed only if it is
        // there.
        if (AdvertShows()) CloseAdvert();
    }

    // Gives the difference, which is negative when the balance has to fall: from 3000 to 10 it
    // gives -2990.
    static void SetMoney(int dollars) { PlayerData::Instance()->GivePlayerMoney(dollars - StoredMoney()); }
};

TEST_F(Shop, UnlocksAWeaponAndSellsItsAmmunitionWhileTheMoneyLasts) {
    StartInTheStreet(Robber);
    OpenShop();
    Inspect("shop");
    EXPECT_FALSE(FindWidget("Stun Grenade"));
    Tap("Doorbell Shotgun");
    EXPECT_EQ(TextOf("SmallDialog/Info"), "You will pay <color=#9A3935>$2900</color> to unlock this weapon!");
    Inspect("unlock");
    Tap("Cancel");
    EXPECT_EQ(StoredMoney(), 3000);

    Tap("Doorbell Shotgun");
    Tap("Confirm");
    EXPECT_EQ(StoredMoney(), 100);
    EXPECT_EQ(TextOf("Doorbell Shotgun/Amount"), "14");
    // The stored balance drops at once while the shown one runs after it, so this has to be
    // checked before much time passes.
    EXPECT_GT(Game().currentMoney, 2000) << "the wallet counts down from what it showed";
    Tap("Doorbell Shotgun");
    EXPECT_EQ(TextOf("Doorbell Shotgun/Amount"), "21");
    // Seven more rounds cost $70, which leaves 100 - 70 = 30, too little for the next purchase.
    WaitUntil("the wallet", [] { return TextOf("Shop/Money") == "$30"; }, 3);

    Tap("Doorbell Shotgun");
    EXPECT_TRUE(Shows("You don't have enough money to buy more ammunition!"));
    EXPECT_FALSE(CanTap("Confirm") || CanTap("Cancel"));
    Inspect("too-poor");
    Tap("Ok");
    BackToTheGame();
    EXPECT_EQ(TextOf("Money"), "$30");
    DrawWeapon(8);
    EXPECT_TRUE(Shows("7 / 14"));
    // The key's number is one less than the number used to draw the weapon. The 21 rounds are the
    // 7 in the magazine and the 14 in reserve.
    EXPECT_EQ(Stored("r_weapon7"), 21);
    Inspect("armed");
}

TEST_F(Shop, SellsItemsAndGrenadesUpToTheirCaps) {
    StartInTheStreet(Robber);
    SetMoney(20000);
    OpenShop();
    // The rows are bought in this order. The third medkit costs nothing because the second one
    // filled the stock.
    const struct {
        const char* tile;
        int paid;
        const char* amount;
    } purchases[] = {{"Medkit", 500, "1"},    {"Medkit", 500, "FULL"}, {"Medkit", 0, "FULL"},  {"C4", 2500, "FULL"},
                     {"Drill", 1250, "FULL"}, {"Drugs", 750, "1"},     {"Gnat SMG", 0, "FULL"}};
    for (auto [tile, paid, amount] : purchases) {
        const int before = StoredMoney();
        Tap(tile);
        EXPECT_EQ(before - StoredMoney(), paid) << tile;
        EXPECT_EQ(TextOf(fmt::format("{}/Amount", tile)), amount);
    }
    EXPECT_EQ(Weapons().playerWeapons->Have(SpecialItem::C4), 2);

    Tap("Frag Grenade");
    Tap("Confirm");
    EXPECT_EQ(TextOf("Frag Grenade/Amount"), "FULL");
    Tap("Armour");
    Inspect("shop-items");
    Tap("Shop/Close");
    Inspect("strip");
    DrawWeapon(17);
    EXPECT_EQ(TextOf("Rounds"), "2");
    const Finger trigger = Press("Fire");
    RunFor(0.8f);
    EXPECT_TRUE(Shows("Throw distance"));
    Inspect("throw");
    Lift(trigger);
}

TEST_F(Shop, ADialogOpenedByAnAnswerStaysAndClosingTheShopLeavesOtherDialogsAlone) {
    StartInTheStreet(Robber);
    OpenShop();
    Tap("Doorbell Shotgun");
    // The money goes while the question is open, so Confirm has to look at the balance again. Its
    // answer opens a second dialog, which must outlive the closing of the first.
    SetMoney(10);
    Tap("Confirm");
    EXPECT_TRUE(Shows("You don't have enough money to buy this weapon!"));
    Tap("Ok");
    EXPECT_FALSE(Dialogs().dialogsCanvas->IsEnabled());
    BackToTheGame();

    EnterVehicle(PlaceVehicle(107, {street.Offset(0, 0, 8), street.yaw}));
    Tap("WeaponHud/Siren");
    WaitForText("START");
    Inspect("siren");
    OpenShop();
    BackToTheGame();
    // This tap works only if opening and closing the shop left the siren's dialog open.
    Tap("SirenController/Close");
    EXPECT_FALSE(Dialogs().dialogsCanvas->IsEnabled());
}

TEST_F(Shop, ArmourIsPutOnOnlyWhenNeededAndOnlyByAWholeHold) {
    StartInTheStreet(Robber);
    OpenShop();
    Tap("Armour");
    Tap("Shop/Close");
    Tap("Armour");
    EXPECT_TRUE(Shows("Your armour is already full!"));
    EXPECT_FALSE(Weapons().IsWeapsMenuVisible());
    Inspect("armour-full");

    Me().GiveDamage(60, nullptr, false);
    EXPECT_EQ(WidthOf(*Stats().armourUI), 40);
    Tap("Weapons");
    const Finger finger = Press("Armour");
    RunFor(4);
    Inspect("holding");
    Lift(finger);
    // Together with the 4 seconds of holding this is longer than the 5.1 that suffice below, so a
    // hold that ran on without the finger would show here.
    RunFor(2);
    EXPECT_EQ(Me().GetArmour(), 40);

    Hold("Armour", 5.1f);
    EXPECT_TRUE(Shows("Armour restored!"));
    EXPECT_TRUE(Stats().armourUI->IsShowing());
    EXPECT_EQ(WidthOf(*Stats().armourUI), 100);
    EXPECT_FALSE(Weapons().IsWeapsMenuVisible());
    EXPECT_EQ(Weapons().playerWeapons->Have(SpecialItem::Armour), 0);
}

}  // namespace
}  // namespace corvadine
