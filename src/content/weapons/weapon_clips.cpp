/*
 * Turns the moves of WeaponMoves into animation clips and joins them into controllers.
 * StateRecorder samples each move twice, once for the bones of the hands and once for those of the
 * weapon, under the same state names and transitions, so that the same parameters drive both
 * alike. Record chooses between a grenade's states and a gun's, and ControllersOf keeps the result
 * for each weapon index. RigController stands apart: it holds the swaying, raising and lowering
 * that don't depend on the weapon.
 */
#include "content/weapons/weapon_clips.h"

#include <map>

#include "content/kit/clip_builder.h"
#include "content/weapons/hand_models.h"
#include "content/weapons/weapon_moves.h"
#include "content/weapons/weapon_timing.h"
#include "player/weapons/weapon_parameters.h"

namespace corvadine::content {
namespace {

namespace parameter = WeaponParameter;
using Kind = WeaponDesign::Kind;
using When = AnimationCondition;
using Move = std::function<Handling(float phase)>;

// From the eye, out of its sight.
constexpr Vec3 rightElbow{0.3f, -0.36f, -0.02f};
constexpr Vec3 leftElbow{-0.13f, -0.44f, 0.14f};
/// Where things go that must not be seen: far behind the eye.
constexpr Pose outOfSight{{0, -3, -30}};

constexpr float shellSeconds = 0.85f;
constexpr float pumpSeconds = 1.3f;

// The forearm starts at the wrist and points its z axis at an elbow that stays put, so it swings
// by itself as the hand moves.
Pose Forearm(Pose hand, Vec3 wrist, Vec3 elbow) {
    const Vec3 start = hand.ToWorld(wrist);
    return {start, Quat::LookRotation(elbow - start)};
}

/// The states of one weapon, recorded twice over.
class StateRecorder {
public:
    explicit StateRecorder(int weaponIndex) : moves(weaponIndex), actionTravel(PartsOf(weaponIndex).actionTravel) {}

    // Both lists get the state under one name and length, or the hands and the weapon would drift
    // apart. Moves take a phase, so seconds only sets how long the run from 0 to 1 lasts.
    void Add(std::string_view name, float seconds, Handling (WeaponMoves::*move)(float) const, bool loops = false) {
        const Move at = std::bind_front(move, &moves);
        const auto finished = [&](const ClipBuilder& clip) { return loops ? clip.Looping() : clip.Once(); };
        hands.push_back({name, finished(HandsClip(seconds, at))});
        weapon.push_back({name, finished(WeaponClip(seconds, at))});
    }

    WeaponControllers Joined(const std::vector<AnimationTransition>& transitions) const {
        return {MakeController({{hands, transitions}}), MakeController({{weapon, transitions}})};
    }

    const WeaponMoves moves;

private:
    static ClipBuilder HandsClip(float seconds, const Move& at) {
        const auto leftHand = [&](float phase) {
            const Handling handling = at(phase);
            // The left hand is given in the weapon's frame but its bone in the eye's, hence the
            // product.
            return handling.weapon * handling.leftHand;
        };
        // Drive has to sample before it returns, because the last lambda refers to leftHand, which
        // ends with this function. The left wrist is the right one mirrored in x.
        return ClipBuilder(seconds)
            .Drive(HandBone::RightHand, [&](float phase) { return at(phase).weapon; })
            .Drive(HandBone::RightForearm,
                   [&](float phase) { return Forearm(at(phase).weapon, wristOfHand, rightElbow); })
            .Drive(HandBone::LeftHand, leftHand)
            .Drive(HandBone::LeftForearm,
                   [&](float phase) { return Forearm(leftHand(phase), wristOfHand * Vec3{-1, 1, 1}, leftElbow); });
    }

    ClipBuilder WeaponClip(float seconds, const Move& at) const {
        // Once loaded, the shell lies hidden in the receiver.
        constexpr Vec3 inReceiver{0, 0.062f, 0.13f};
        return ClipBuilder(seconds)
            .Drive(WeaponBone::Body, [&](float phase) { return at(phase).thrown ? outOfSight : Pose{}; })
            .Drive(WeaponBone::Magazine, [&](float phase) { return Pose{at(phase).magazine}; })
            .Drive(WeaponBone::Action, [&](float phase) { return Pose{{0, 0, actionTravel * at(phase).action}}; })
            .Drive(WeaponBone::LooseRound, [&](float phase) {
                const Handling handling = at(phase);
                return Pose{handling.holdsShell ? handling.leftHand.position + Vec3{0, 0.012f, 0.01f} : inReceiver};
            });
    }

    const float actionTravel;
    std::vector<AnimationState> hands;
    std::vector<AnimationState> weapon;
};

WeaponControllers RecordGrenade(StateRecorder& states) {
    states.Add("WindUp", 0.6f, &WeaponMoves::WindUp);
    states.Add("Throw", 0.4f, &WeaponMoves::Throw);
    return states.Joined({{{}, "Idle", {When::On(parameter::idle)}, 0},
                          {{}, "WindUp", {When::On(parameter::fire)}, 0},
                          {{}, "Throw", {When::On(parameter::throwIt)}, 0.04f}});
}

WeaponControllers RecordGun(StateRecorder& states, int weaponIndex) {
    constexpr std::string_view reloading = parameter::reloadState;
    const bool shotgun = DesignOf(weaponIndex).kind == Kind::Shotgun;
    states.Add("Fire", states.moves.FireSeconds(), &WeaponMoves::Fire);
    // LoadShell starts with the weapon already tilted, so the longer fade has to raise it.
    // ChangeMagazine starts from the rest pose itself.
    std::vector<AnimationTransition> transitions{{{}, reloading, {When::On(parameter::reload)}, shotgun ? 0.3f : 0.08f},
                                                 {{}, "Fire", {When::On(parameter::fire)}, 0.02f},
                                                 {.from = {"Fire"}, .to = "Idle", .fadeSeconds = 0, .exitTime = 1}};
    if (shotgun) {
        // An emptied gun is told the count of its last shell but one, and then loses the flag when it must be pumped.
        const int lastButOne = MPWeaponsData::weapons[weaponIndex].magAmmo - 1;
        states.Add(reloading, shellSeconds, &WeaponMoves::LoadShell, true);
        states.Add("LastShell", shellSeconds, &WeaponMoves::LoadShell);
        states.Add("Pump", pumpSeconds, &WeaponMoves::PumpAfterLoading);
        // With a magAmmo of 8, an emptied gun leaves the loop at a count of 7, plays LastShell
        // without looping, waits there for the empty flag to drop, and then pumps. A gun that was
        // not empty skips all that and fades from the loop to Idle on done.
        transitions.insert(
            transitions.end(),
            {{{reloading}, "LastShell", {When::If(parameter::empty), When::Is(parameter::ammo, lastButOne)}},
             {{"LastShell"}, "Pump", {When::Unless(parameter::empty)}, 0.08f},
             {.from = {"Pump"}, .to = "Idle", .fadeSeconds = 0, .exitTime = 1},
             {{reloading}, "Idle", {When::On(parameter::done)}, 0.35f}});
    } else {
        states.Add(reloading, ReloadSeconds(weaponIndex), &WeaponMoves::ChangeMagazine);
        // ChangeMagazine is back at rest by phase 1, so no fade is needed. The idle parameter can
        // cut it short.
        transitions.push_back({.from = {reloading}, .to = "Idle", .fadeSeconds = 0, .exitTime = 1});
        transitions.push_back({{reloading}, "Idle", {When::On(parameter::idle)}});
    }
    return states.Joined(transitions);
}

WeaponControllers Record(int weaponIndex) {
    constexpr float oneFrame = 0.01f;
    StateRecorder states(weaponIndex);
    // Rest ignores its phase, so a very short clip will do. Grenades and guns both come back to
    // this state.
    states.Add("Idle", oneFrame, &WeaponMoves::Rest);
    return DesignOf(weaponIndex).kind == Kind::Grenade ? RecordGrenade(states) : RecordGun(states, weaponIndex);
}

/// A figure of eight about a pose.
ClipPtr Sway(float seconds, Vec2 reach, float degrees, Vec3 shift = {}, Vec3 turn = {}) {
    return ClipBuilder(seconds)
        .Drive(0,
               [&](float phase) {
                   // Up and down goes at twice the rate of side to side, which makes the path
                   // cross itself.
                   const Vec3 swing{reach.x * Swing(phase), reach.y * Swing(phase, 2, 0.25f), 0};
                   // Here degrees scales only the swing; turn is a fixed lean about which it
                   // rocks.
                   return Pose{shift + swing,
                               Quat::Euler(turn + Vec3{Swing(phase, 2), 0.6f * Swing(phase), -Swing(phase)} * degrees)};
               })
        .Looping();
}

AnimationLayer RigLayer() {
    constexpr Vec3 down{0.03f, -0.2f, -0.05f};
    constexpr Vec3 tipped{42, 0, 0};
    // Only these three answer to run, walk and idle, so moving about can't break off a raise or a
    // lowering.
    const std::vector<std::string_view> up{"Idle", "Walk", "Run"};
    // Climbs a little past the rest pose by 0.65 and settles into it at 1. Its first key matches
    // the last one of the lowering, so the two meet.
    const ClipPtr raise =
        ClipBuilder(0.7f).Keys(0, {{0, down, tipped}, {0.65f, {0, 0.004f, 0}, {-1.2f, 0, 2}}, {1}}).Once();
    const ClipPtr lower = ClipBuilder(0.28f).Keys(0, {{0}, {1, down, tipped}}).Once();
    // The hide that also asks for grenadeMode is listed before the plain one, whose condition it
    // meets as well. FollowThrough has no clip and merely passes time.
    return {
        .states = {{"Idle", Sway(5, {0.0012f, 0.0012f}, 0.12f)},
                   {"Walk", Sway(0.8f, {0.006f, 0.004f}, 0.4f, {0, -0.004f, -0.008f})},
                   {"Run", Sway(0.56f, {0.022f, 0.011f}, 1.6f, {0.13f, 0, -0.03f}, {11, -27, 6})},
                   {.name = "WeapsShow", .clip = raise, .steady = true},
                   {.name = "FollowThrough", .steady = true},
                   {.name = parameter::hideState, .clip = lower, .steady = true}},
        .transitions = {{{}, "WeapsShow", {When::On(parameter::show)}, 0},
                        // The swing of a throw is seen to its end before the rig goes down.
                        {{}, "FollowThrough", {When::On(parameter::hide), When::If(parameter::grenadeMode)}},
                        {.from = {"FollowThrough"}, .to = parameter::hideState, .fadeSeconds = 0, .exitTime = 0.25f},
                        {{}, parameter::hideState, {When::On(parameter::hide)}, 0.1f},
                        {.from = {"WeapsShow"}, .to = "Idle", .exitTime = 1},
                        {up, "Run", {When::On(parameter::run)}, 0.25f},
                        {up, "Walk", {When::On(parameter::walk)}, 0.2f},
                        {up, "Idle", {When::On(parameter::idle)}, 0.2f}},
    };
}

}  // namespace

const WeaponControllers& ControllersOf(int weaponIndex) {
    static std::map<int, WeaponControllers> controllers;
    // Looked up and filled without a lock. A map's entries stay where they are when others are
    // added, so references handed out earlier remain valid.
    if (!controllers.contains(weaponIndex)) controllers.emplace(weaponIndex, Record(weaponIndex));
    return controllers.at(weaponIndex);
}

const ControllerPtr& RigController() {
    static const ControllerPtr controller = MakeController({RigLayer()});
    return controller;
}

}  // namespace corvadine::content
