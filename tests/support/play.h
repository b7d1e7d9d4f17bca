#pragma once

#include <optional>

#include "content/plan/places.h"
#include "content/plan/sites.h"
#include "content/scenes/scenes.h"
#include "core/game_manager.h"
#include "platform/storage/key_value_store.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/weapons/weaps_manager.h"
#include "support/engine/screen_test.h"

namespace corvadine {

/// The real game with its real content. A play-through may arrange its start, but reaches what it tests by playing.
class Play : public ScreenTest {
protected:
    static constexpr auto Robber = GameManager::Robber;
    static constexpr auto Cop = GameManager::Cop;

    Play();

    // Starting

    /// From the logo, with whatever the store holds.
    void Launch();
    /// As someone who has played before: no logo, consent, performance check, review prompt or first-play hints.
    void OpenMenu();
    /// Into single-player, from the menu if that is open already. Returns once the player has control, at noon.
    void StartAs(int team, std::optional<plan::Spot> where = {});
    /// Closes the game, keeping the store, for another start.
    void Quit();

    // Arranging

    /// Returns once he stands there, with the streets around him loaded.
    void PlacePlayer(plan::Spot where);
    static plan::Spot OutsideOf(plan::SiteId site) { return plan::SiteOf(site).Doorstep(); }
    static void SetHour(float hour);
    /// As a network that has adverts to give: interstitials and banners load too, as plain cards. Without this only the
    /// rewarded video has a stand-in.
    static void FillEveryAdvert();
    /// While on, he is healed before every frame.
    void KeepAlive(bool on = true) { keptAlive = on; }
    /// Turns his body and head to a point at once.
    void Face(Vec3 point);

    // Playing

    /// In a straight line, until he is within `metres` of the point as seen from above.
    void WalkTo(Vec3 point, float metres = 0.5f);
    void RunTo(Vec3 point, float metres = 1);
    /// Presses the button of the door that he stands at, and waits for it to move or to move him.
    void UseDoor();
    /// Sits out a death or a team change, and closes the advert that follows.
    void WaitForRespawn();
    void WaitForControl();
    void CloseAdvert();
    /// Ends the test if the condition does not come true in that much game time.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds = 30);

    // Looking

    static GameManager& Game() { return *GameManager::Instance(); }
    static PlayerController& Controller() { return *PlayerController::Instance(); }
    static CharacterInfo& Me() { return *Game().playerCharacterInfo; }
    /// The middle of his body, or his vehicle's position.
    static Vec3 Here();
    static int Stored(std::string_view key) { return KeyValueStore::GetInt(key); }
    /// That of his team.
    static int StoredMoney() { return Stored(Game().playerTeam == Robber ? "r_money" : "c_money"); }
    static bool AdvertShows() { return FindWidget("Advert/Card") != nullptr; }

    // Weapons (play_weapons.cpp)

    /// These two arrange what he carries.
    static void GiveWeapon(int index, int rounds);
    static void GiveItem(SpecialItem item, int count);
    /// Picks it from the strip, and returns once he can fire it; 0 is the bare hands.
    void DrawWeapon(int index);
    /// At the middle of the body.
    void AimAt(const CharacterInfo& target);
    static Vec3 MiddleOf(const CharacterInfo& character);
    /// Nothing stands between the eye and the middle of his body.
    static bool CanSee(Vec3 eye, const CharacterInfo& target);
    /// Holds the trigger until so many rounds are spent.
    void Fire(int rounds = 1);
    /// Shoots him with the weapon in hand until he is dead. The player is put beside him if he is out of sight.
    void Kill(CharacterInfo& target);
    static WeapsManager& Weapons() { return *Controller().weapsManager; }
    static WeaponInfo& Weapon(int index);

    // Vehicles (play_vehicles.cpp)

    /// Arranges a single-player vehicle with a full tank, which stays for as long as the player is near.
    VehicleInfo& PlaceVehicle(int modelId, plan::Spot where);
    /// Presses the button at its door. The player is put there first unless he stands there.
    void EnterVehicle(VehicleInfo& vehicle);
    /// Puts his vehicle there at rest, and returns once the streets around it are loaded.
    void MoveVehicle(plan::Spot where);
    /// Steers straight for a point until the car is within `metres` of it, and leaves it rolling.
    void DriveTo(Vec3 point, float kph = 40, float metres = 4);
    /// Brakes until the car stands.
    void Halt();
    /// Halts first.
    void LeaveVehicle();
    static VehicleInfo& Vehicle() { return *Controller().currentVehicle; }
    /// Negative while it rolls backwards.
    static float Kph();

    // The police (play_police.cpp)

    static int WantedLevel();
    /// Takes traffic and passers-by off the streets for good. Parked cars and a job's people come back.
    void EmptyTheStreets();
    /// On foot and out of doors: slips away to the far side of town, and waits there until he is no longer wanted.
    void EscapeThePolice();

    // The heist sites (play_sites.cpp)

    /// On the site's floor, in metres east and north of its street door.
    static Vec3 InSite(plan::SiteId id, float x, float z);
    /// Null while it is not loaded.
    static Object* ElementOf(plan::SiteId id, int elementId);
    static Door& DoorOf(plan::SiteId id, int elementId);
    void OpenNearestDoor(plan::SiteId id);
    /// From the doorstep to the hall.
    void EnterSite(plan::SiteId id);
    /// From the hall, through its doors, to the first register, the safe, the vault door, the console or the evidence.
    void WalkToWork(plan::SiteId id);
    /// These two put him a few steps short of the way out or the display case, and he walks the rest.
    void LeaveSite(plan::SiteId id);
    void WalkToCase(plan::SiteId id, int index);

    /// Change these before starting.
    content::Settings settings;
    bool showHints = false;

private:
    /// Where the player's body would have room and a clear shot.
    static std::optional<Vec3> FiringPositionFor(const CharacterInfo& target);

    bool keptAlive = false;
};

}  // namespace corvadine
