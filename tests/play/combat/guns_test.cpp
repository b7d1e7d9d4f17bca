/*
 * Works the player's guns through the buttons and keys he would use, then compares the rounds on
 * screen, the stored totals and the state of whoever was hit. A weapon's rounds are split between
 * the loaded ones (ammo) and the reserve (totalAmmo): a shot takes from the first, and a reload
 * moves rounds across without changing the sum. The stored total is that sum, kept under a key
 * numbered one below the weapon's index, with r_ for the robber and c_ for the cop.
 */
#include <gmock/gmock.h>

#include "content/weapons/weapon_models.h"
#include "core/profile/player_data.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "play/combat/combat_play.h"
#include "player/character/ragdoll_controller.h"
#include "player/effects/taser_wire.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

std::vector<int> WeaponsInTheStrip() {
    std::vector<int> shown;
    for (const WeaponInfo& weapon : PlayerWeapons::Instance()->weapons) {
        if (weapon.sprite->object().IsActive()) shown.push_back(weapon.weapIndex);
    }
    return shown;
}

TEST_F(Combat, AFreshRobberEmptiesHisGunWhichReloadsByItself) {
    StartInTheStreet(Robber);
    TapKey(Key::Q);
    EXPECT_THAT(WeaponsInTheStrip(), testing::ElementsAre(0, 2, 4, 15));
    Shot("strip");

    Tap(content::WeaponName(4));
    const float picked = Time::Now();
    EXPECT_TRUE(Shows("30 / 960"));
    EXPECT_EQ(Sights().theDot->GetColor(), Color::red);
    Press("Fire");
    WaitForText("29 / 960");
    // The trigger is pressed while the gun is still being drawn, so the time from the pick to the
    // first round is the time of the draw.
    EXPECT_NEAR(Time::Now() - picked, 1.5f, 0.1f);
    Shot("firing");

    WaitUntil("an empty magazine", [] { return Weapon(4).ammo == 0; });
    EXPECT_TRUE(Shows("0 / 960"));
    RunFor(1.5f);
    Shot("reloading");
    WaitForText("30 / 930");
    // The finger is not lifted, so all 30 rounds go. The reload moves 30 from the reserve, and 30
    // + 930 is stored, down from 990 at the start.
    EXPECT_EQ(Stored("r_weapon3"), 960);
}

TEST_F(Combat, RoundsFiredJustAfterAReloadAreStoredTwoSecondsLater) {
    StartInTheStreet(Robber);
    DrawWeapon(4);
    Fire(5);
    RunFor(1.1f);
    Tap("Reload");
    WaitForText("30 / 955");
    EXPECT_EQ(Stored("r_weapon3"), 985);

    // A game killed now must not give these back.
    Fire(3);
    RunFor(2);
    EXPECT_EQ(Stored("r_weapon3"), 982);
}

// The R key works the reload button: it reloads an empty magazine just after a change of weapon, just after getting out
// of a car and with the mouse set free, and, as the button does, not before the weapon's fire interval has passed since
// the last shot.
TEST_F(Combat, TheReloadKeyReloadsAsTheButtonDoes) {
    constexpr int rifle = 4, shotgun = 9;
    StartInTheStreet(Robber);
    GiveWeapon(shotgun, 20);
    FaceTheSky();
    VehicleInfo& car = PlaceVehicle(101, {street.Offset(3, 0, 0), street.yaw});
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"a change of weapon", [&] { DrawWeapon(rifle); }},
        {"getting out of a car",
         [&] {
             EnterVehicle(car);
             TapKey(Key::F);
             WaitUntil("the street", [] { return !Controller().IsInVehicle(); }, 1);
         }},
        {"the mouse set free", [&] { TapKey(Key::Tab); }},
    };
    // Starting from the shotgun makes the first moment a real change of weapon. The later moments
    // rely on the rifle that it leaves in his hands, so the order of the table matters.
    DrawWeapon(shotgun);
    for (const auto& [moment, bringAbout] : moments) {
        SCOPED_TRACE(moment);
        Weapon(rifle).ammo = 0;
        bringAbout();
        TapKey(Key::R);
        WaitUntil("the reload", [] { return Weapon(rifle).ammo == 30; }, 5);
    }

    FaceTheSky();
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "R" : "the button");
        DrawWeapon(shotgun);
        Weapon(shotgun).ammo = 1;
        Fire();
        // The one loaded shell has just been fired. The first try comes 0.5 seconds after the
        // shot, too early, and the magazine is still empty at 2 seconds. The second comes at 2.5
        // seconds and has loaded something by 4.
        for (const bool intervalOver : {false, true}) {
            RunFor(0.5f);
            key ? TapKey(Key::R) : Tap("Reload");
            RunFor(1.5f);
            EXPECT_EQ(Weapon(shotgun).ammo > 0, intervalOver);
        }
        // Loading goes shell by shell, so it gets time to finish before the shotgun is used again.
        RunFor(6);
    }
}

TEST_F(Combat, AShotgunIsLoadedShellByShell) {
    StartInTheStreet(Cop);
    DrawWeapon(9);
    EXPECT_TRUE(Shows("7 / 53"));
    Fire(3);
    RunFor(1.1f);
    Tap("Reload");
    // Three shots leave 4 / 53. One shell stays in the chamber, so the magazine fills to 7 on top
    // of it and the count ends at 8, with 57 in all.
    for (const char* count : {"5 / 52", "6 / 51", "7 / 50", "8 / 49"}) WaitForText(count, 1.2f);
    RunFor(3);
    EXPECT_TRUE(Shows("8 / 49"));
    EXPECT_EQ(Stored("c_weapon8"), 57);

    // An emptied one has nothing in the chamber, and must be pumped.
    Fire(8);
    RunFor(1.1f);
    Tap("Reload");
    WaitForText("7 / 42", 8);
    RunFor(0.6f);
    // Silence is checked first, so that the sound heard next must be the pump and not the last
    // shell going in.
    EXPECT_FALSE(Sights().gunAudio->IsPlaying());
    WaitUntil("the pump", [] { return Sights().gunAudio->IsPlaying(); }, 0.5f);
    Shot("pumping");
    RunFor(3);
    EXPECT_TRUE(Shows("7 / 42"));

    // The trigger cuts the loading short after the shell that is going in.
    Fire(5);
    RunFor(1.1f);
    Tap("Reload");
    WaitForText("3 / 41");
    // Five shots from 7 / 42 leave 2, and the first shell makes 3 / 41. The press lets one more
    // in, 4 / 40, and fires nothing: the sum is still 44.
    Hold("Fire", 0.3f);
    RunFor(3);
    EXPECT_TRUE(Shows("4 / 40"));
    EXPECT_FALSE(Weapon(9).magBullets->IsActiveSelf());
    EXPECT_EQ(Stored("c_weapon8"), 44);
}

TEST_F(Combat, AReloadNeverTakesMoreThanTheReserveHolds) {
    StartInTheStreet(Cop);
    // Each row has a reserve too small to fill the weapon, or just enough, so the result is loaded
    // plus reserve: 12 + 10 gives 22, and 7 + 1 gives 8.
    const struct {
        int weapon, loaded, reserve, loadedAfter;
    } cases[] = {{11, 12, 10, 22}, {9, 0, 1, 1}, {9, 0, 2, 2}, {9, 0, 4, 4}, {9, 3, 1, 4}, {9, 3, 2, 5}, {9, 7, 1, 8}};
    for (const auto& reload : cases) {
        SCOPED_TRACE(fmt::format("{} / {}", reload.loaded, reload.reserve));
        DrawNew(reload.weapon, 1);
        Weapon(reload.weapon).ammo = reload.loaded;
        Weapon(reload.weapon).totalAmmo = reload.reserve;
        Tap("Reload");
        RunFor(6);
        EXPECT_TRUE(Shows(fmt::format("{} / 0", reload.loadedAfter)));
        Fire();
    }
}

TEST_F(Combat, TheTaserStunsACivilianWhomBulletsCannotHurt) {
    StartInTheStreet(Cop);
    DrawWeapon(14);
    EXPECT_TRUE(Shows("1 / 4"));
    CharacterInfo& civilian = Stand(Role::Civilian, 5);
    AimAt(civilian);
    Fire();
    const float hit = Time::Now();
    const TaserWire& wire = *Game().taserWireProjectiles.Members().front();
    RunFor(0.25f);
    EXPECT_FALSE(wire.IsFree());
    EXPECT_TRUE(Near(wire.lineRenderer->points.back(), civilian.position() + Vec3::up, 0.5f));
    EXPECT_TRUE(civilian.IsTasered());
    Shot("tasered");

    DrawWeapon(1);
    AimAt(civilian);
    Fire();
    EXPECT_TRUE(Shows("STOP shooting civilians!\nThey are not your enemy!"));
    EXPECT_EQ(civilian.GetHealth(), 100);

    WaitUntil("the stun to end", [&] { return !civilian.IsStunned(); });
    // The five seconds run from the taser's hit, so neither the change of weapon nor the bullet in
    // between may shorten or lengthen the stun.
    EXPECT_NEAR(Time::Now() - hit, 5, 0.1f);
    EXPECT_TRUE(wire.IsFree());
    const Vec3 stood = civilian.position();
    RunFor(4);
    EXPECT_GT(Distance(civilian.position(), stood), 5);
}

TEST_F(Combat, TheTenthBulletDropsACopAsARagdoll) {
    StartInTheStreet(Robber);
    KeepAlive();
    DrawWeapon(2);
    CharacterInfo& cop = Stand(Role::StreetCop, 5);
    cop.isAI->SetAlerted(Game().Player, false);
    for (int hit = 1; hit <= 10; ++hit) {
        ASSERT_TRUE(cop.IsAlive()) << "before hit " << hit;
        RunFor(0.8f);
        // The marker of the previous hit must have faded, or its showing after the next shot would
        // prove nothing.
        EXPECT_FALSE(Sights().crosshit->IsShowing());
        if (hit == 5) Shot("cop-fights-back");
        AimAt(cop);
        Fire();
        EXPECT_TRUE(Sights().crosshit->IsShowing());
    }
    ASSERT_FALSE(cop.IsAlive());

    const Ragdoll& ragdoll = *cop.ragdollController->ragdoll;
    const Object& chest = cop.animator->Bone(HumanBone::Chest);
    const float distance = Distance(chest.position().XZ(), Here().XZ());
    // The shot throws him back. Where he then lies is chance: one time in five his feet slide on, and he may fold
    // forwards onto the spot where he was hit.
    float furthest = distance;
    // Samples the chest every tenth of a second and keeps the greatest distance, because the place
    // where he comes to rest may be no further off than where he stood.
    const auto fall = [&](float seconds) {
        for (float fallen = 0; fallen < seconds; fallen += 0.1f) {
            RunFor(0.1f);
            furthest = std::max(furthest, Distance(chest.position().XZ(), Here().XZ()));
        }
    };
    fall(0.4f);
    Shot("cop-falls");
    fall(2.6f);
    Face(chest.position());
    Shot("cop-down");
    EXPECT_LT(chest.position().y, street.position.y + 0.45f);
    EXPECT_GT(chest.position().y, street.position.y);
    EXPECT_GT(furthest, distance + 0.2f);

    // A second death must not cost the pool a ragdoll.
    cop.ToggleDeath({});
    EXPECT_EQ(cop.ragdollController->ragdoll, &ragdoll);
    // About 3 seconds of falling have passed, so the ragdoll is checked at about 14.5 and 15.5
    // seconds after the first death. A second death that restarted its time would leave it live at
    // the later check, only 12.5 seconds on.
    RunFor(11.5f);
    EXPECT_TRUE(ragdoll.IsLive());
    RunFor(1);
    EXPECT_FALSE(ragdoll.IsLive());
}

TEST_F(Combat, TheScopeZoomsUntilHeJumpsOrOpensTheMap) {
    OpenMenu();
    for (auto preset : {PlayerData::HighGraphics, PlayerData::MediumGraphics})
        PlayerData::Instance()->ToggleBoolSetting(preset);
    StartInTheStreet(Robber);
    DrawWeapon(2);
    EXPECT_FALSE(CanTap("Scope"));
    DrawNew(13, 14);
    const Camera& eyes = *Controller().PlayerCamera;
    AimAt(Stand(Role::Civilian, 35, 3));

    for (Key key : {Key::Space, Key::M}) {
        Tap("Scope");
        Shot("scope");
        Fire();
        EXPECT_TRUE(FindWidget("ScopeView"));
        // A shot leaves the scope up. The view stays narrowed to 15 and the camera for the held
        // weapon stays off until the key closes the scope.
        EXPECT_EQ(eyes.fieldOfView, 15);
        EXPECT_FALSE(Weapons().weapsCamera->IsLive());

        PressKey(key);
        RunFor(0.2f);
        ReleaseKey(key);
        EXPECT_FALSE(Sights().ScopeActive());
        EXPECT_EQ(eyes.fieldOfView, 50);
        EXPECT_TRUE(Weapons().weapsCamera->IsLive());
        RunFor(2);
    }
}

TEST_F(Combat, EveryWeaponIsDrawnEmptiedReloadedAndPutAway) {
    StartInTheStreet(Cop);
    KeepAlive();
    for (int index = 1; index <= MPWeaponsData::Count; ++index) {
        SCOPED_TRACE(content::WeaponName(index));
        WeaponInfo& weapon = Weapon(index);
        const bool hasReserve = index < WeaponIndex::grenadeLauncher;
        DrawNew(index, 1);
        // With a reserve there are 3 rounds in all. The first shot empties the weapon, the second
        // needs a reload from the reserve, and 1 is left. Without one, the single round is the
        // last, and no reload may be offered.
        weapon.totalAmmo = hasReserve ? 2 : 0;
        Object& other = PlaceAvatar(index, index, 2.6f, -1).object();
        Face(street.Offset(0, 1.2f, 30));
        RunFrames(2);
        Shot(fmt::format("held-{:02}", index));
        Destroy(other);

        FaceTheSky();
        Fire();
        if (hasReserve) {
            Fire();
            EXPECT_EQ(weapon.ammo + weapon.totalAmmo, 1);
        } else {
            RunFor(2);
            EXPECT_FALSE(CanTap("Reload"));
        }
    }
    EXPECT_EQ(Weapons().CurrentIndex(), WeaponIndex::bareHands);
    EXPECT_FALSE(CanTap("Fire"));
}

}  // namespace
}  // namespace corvadine
