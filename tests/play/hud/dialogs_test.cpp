/*
 * Walks through the dialogs that interrupt play: the change of team, the exit to the menu and a
 * question left open across a death. Each question is cancelled at least once, to see that the map
 * behind it still works. The first test is one long run in which later checks rest on earlier
 * steps, down to the ammunition stored on leaving.
 */
#include "core/game_controller.h"
#include "hud/map/job_icon.h"
#include "play/hud/hud_play.h"

namespace corvadine {
namespace {

TEST_F(Hud, ARobberChangesToTheCopsAndLeavesForTheMenuFromTheBigMap) {
    StartInTheStreet(Robber);
    Tap("MiniMap");
    Tap("Change Team");
    EXPECT_EQ(TextOf("TeamQuestion/Info"),
              "You will join the <color=#2F64BC>COPS</color> team! Are you sure you want to continue?");
    Inspect("change-team");
    Tap("Cancel");
    EXPECT_TRUE(Map().BigMapActive());
    Tap("Change Team");
    Tap("Confirm");
    EXPECT_EQ(Stats().playerMoney->Text(), "$1000");
    WaitForRespawn();
    EXPECT_EQ(TextOf("Money"), "$1000");
    EXPECT_EQ(ToHex(Stats().playerMoney->GetColor()), "35659A");
    // Magazine and reserve are added up, so it does not matter how the rounds are split between
    // them.
    for (auto [index, rounds] : {std::pair{1, 990}, {9, 60}, {14, 5}})
        EXPECT_EQ(Weapon(index).ammo + Weapon(index).totalAmmo, rounds) << "weapon " << index;

    Tap("Weapons");
    Inspect("cop-strip");
    Tap("SHOP");
    EXPECT_EQ(TextOf("Warden Pistol/Price"), "FREE");
    EXPECT_EQ(TextOf("Alley Pistol/Price"), "$1500");
    Inspect("cop-shop");
    Tap("Shop/Close");
    DrawWeapon(1);
    if (AdvertShows()) CloseAdvert();

    PlacePlayer(street);
    AimAt(Stand(content::Role::StreetCop, 5));
    Fire();
    EXPECT_TRUE(Shows("STOP shooting your team!\nThey are not your enemy!"));
    Inspect("friendly-fire");
    Fire(4);

    Tap("MiniMap");
    Inspect("cop-map");
    for (const Ref<JobIcon>& icon : Map().bigMapIcons->GetAllInChildren<JobIcon>()) {
        if (!icon->image->IsShowing()) continue;
        // Centring moves the icons, so the screen position to tap is read only afterwards.
        Map().CenterBigMapOn(icon->mainRect->AnchoredPosition());
        TapAt(icon->mainRect->ScreenPosition());
        EXPECT_TRUE(CanTap("JobInfo/Start")) << TextOf("JobInfo/Title");
        Tap("CloseJob");
    }

    Tap("Main Menu");
    EXPECT_EQ(TextOf("ExitQuestion/Info"), "Are you sure you want to exit to main menu?");
    Inspect("exit");
    Tap("Cancel");
    Tap("Main Menu");
    Tap("Confirm");
    WaitUntil("the menu", [] { return !GameManager::Instance() && GameController::Instance()->mainMenu; });
    // Weapon 1 started with 990 rounds; one shot and then four more leave 985.
    EXPECT_EQ(Stored("c_weapon0"), 985);
}

TEST_F(Hud, AQuestionThatOutlastsADeathStillLeadsBackToALiveMap) {
    StartInTheStreet(Robber);
    Tap("MiniMap");
    Tap("Main Menu");
    Me().GiveDamage(1000, nullptr, false);
    WaitForRespawn();
    Tap("Cancel");
    // A blinking arrow shows that the map is being updated again, not merely drawn.
    EXPECT_GT(BlinksIn(2, *Map().bigMapData.playerArrow), 0);
}

}  // namespace
}  // namespace corvadine
