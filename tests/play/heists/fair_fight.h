#pragma once

#include <map>
#include <random>

#include "play/heists/heist.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {

/// A robber who is not kept alive, played as a fair human would: he sees only what is in his line of sight, turns and
/// reacts at a human's pace, aims with a human's spread, holds the trigger while he thinks that he is on target,
/// reloads when nobody is in sight, falls back through the way he came when he is badly hurt, and heals there.
///
/// The scenario is written with `Go`, `Stay` and `StayUntil`; each of them fights whoever shows up. When he dies they
/// throw, and the scenario ends with its tally. A fight fails when it was not fair to him: a hunter who turns up at
/// his elbow, or more than a little harm from those out of his sight.
class FairFight : public Heist, public ::testing::WithParamInterface<int> {
protected:
    struct Loadout {
        int weapon = 0;
        int rounds = 0;
        /// Drawn when the first runs dry.
        int spare = 0;
        int spareRounds = 0;
        int armours = 0;
        int medkits = 0;
    };
    /// What a newcomer starts with: the machine pistol and the pistol, and no items.
    static constexpr Loadout first{
        .weapon = 4, .rounds = 990, .spare = 2, .spareRounds = 990, .armours = 0, .medkits = 0};
    /// What a player at the stage of the two-star jobs can buy: the free machine pistol and one of each item.
    static constexpr Loadout middle{
        .weapon = 4, .rounds = 300, .spare = 2, .spareRounds = 60, .armours = 1, .medkits = 1};
    /// After a few of those: the assault rifle with as many rounds as the shop sells, the machine pistol for when it
    /// runs dry, and two of each item.
    static constexpr Loadout late{
        .weapon = 12, .rounds = 600, .spare = 4, .spareRounds = 300, .armours = 2, .medkits = 2};

    FairFight();

    /// Outside the site, with the city as a player finds it.
    void Begin(SiteId id, Loadout loadout);
    /// Runs the scenario, prints its tally, and checks that the fight was fair.
    void Playthrough(const std::function<void()>& scenario);

    /// Walks there, stopping whenever he has someone to fight. What he passes is where he falls back to.
    void Go(Vec3 point, float metres = 0.4f);
    /// Runs there without stopping to shoot, as from a bomb about to go off, for as long as `hurry` holds.
    void Dash(Vec3 point, const std::function<bool()>& hurry = [] { return true; });
    /// Along a site's way in, opening its doors as he comes to them.
    void GoThroughDoors(std::initializer_list<std::pair<Vec3, bool>> way);
    /// Back from the end of `way` to its start, through the doors that he opened on the way in.
    void Retrace(std::initializer_list<std::pair<Vec3, bool>> way);
    /// Past a teleport door, what he passed is out of reach.
    void ForgetTheWayBack() { passed = {Here()}; }
    /// Opens the site's door nearest to him, fighting meanwhile.
    void OpenDoor();
    /// Stands and fights, without leaving the spot unless he must fall back.
    void Stay(float seconds);
    void StayUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds);
    /// When nobody is in sight: turns as `look` says and taps the button. False when someone showed up first.
    bool CalmlyTap(const std::function<void()>& look, std::string_view button);

    struct Tally {
        std::string outcome = "lost";
        float seconds = 0;
        float health = 0, armour = 0;
        /// Who hurt him last, and from how far: at a death, his killer.
        std::string lastHurtBy;
        /// Harm taken while no attacker was in his sight, and the largest single loss.
        float unseenHarm = 0;
        std::map<std::string, float> harmBy;
        int kills = 0;
        int fallBacks = 0;
        int itemsUsed = 0;
        int roundsLeft = 0;
        /// Hunters who first showed up this near, and those of them in his sight at once.
        int appearedNear = 0, appearedInSight = 0;
        std::string note;
    } tally;

    /// Someone has been in his sight within the last moment.
    [[nodiscard]] bool Engaged() const;

private:
    static Vec3 Eye();
    /// The armed who are after him, near enough to matter.
    static std::vector<const AICharacterController*> Hunters();
    void Reflex();
    void Aim(const CharacterInfo& target);
    void HoldFire(bool on);
    void CountHarm();
    void TakeCare();
    void FallBack();
    void UseItem(std::string_view tile);
    void CheckAlive() const;
    void Step();
    void Walk(bool on);
    /// Whether he would walk on towards `point` while he fights: his enemy is far, ahead, and he is well.
    [[nodiscard]] bool PressOn(Vec3 point) const;
    [[nodiscard]] float Uniform(float low, float high);

    std::mt19937 dice;
    bool active = false;
    Ref<CharacterInfo> target;
    int mainWeapon = 0, spareWeapon = 0;
    float reactsAt = 0;
    float lastThreat = -100;
    float lastSeen = -100;
    Vec3 aimError;
    float nextJitter = 0;
    bool firing = false;
    bool reloadKey = false;
    bool walking = false;
    bool running = false;
    int unseenShown = 0;
    float lastHarm = 0;
    float startTime = 0;
    /// The places that he has passed, latest last.
    std::vector<Vec3> passed;
    std::vector<Ref<CharacterInfo>> seenAlive;
};

}  // namespace corvadine
