/*
 * Buys armour in an online game and checks that only a finger still held down puts it on.
 */
#include "player/weapons/player_weapons.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

using OnlineHold = PlayOnline;

TEST_F(OnlineHold, APressThatIsSentLateCountsOnlyIfTheFingerIsStillThere) {
    JoinAs("Ann", Robber, {}, [](MPPlayerStats& stats) { stats.robberMoney = 600; });
    Tap("Weapons");
    Tap("SHOP");
    Tap("Armour");
    WaitUntil("the server's answer", [] { return Weapons().playerWeapons->Have(SpecialItem::Armour) == 1; }, 2);
    WaitForText("$100", 3);
    Tap("Shop/Close");
    Me().GiveDamage(60, nullptr, false);

    Hold("Armour", 0.5f);
    Hold("Armour", 0.5f);
    // Ten seconds give late answers to both short holds time to arrive; armour must stay at 100 -
    // 60 = 40.
    RunFor(10);
    EXPECT_EQ(Me().GetArmour(), 40);

    Hold("Armour", 0.5f);
    const Finger finger = Press("Armour");
    WaitForText("Armour restored!", 8);
    Lift(finger);
    EXPECT_EQ(Me().GetArmour(), 100);
}

}  // namespace
}  // namespace corvadine
