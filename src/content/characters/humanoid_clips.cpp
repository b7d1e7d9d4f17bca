/*
 * Builds the animation controller for people, with its clips computed rather than loaded. A
 * looping movement is a function from a phase, 0 to 1, to a whole Posture; Record samples it bone
 * by bone and solves the legs, and Striding derives such functions from the numbers of a Gait.
 * BodyLayer chooses what the whole body does, and ReactionLayer adds brief jolts and a leap over
 * it, from clips made of keys.
 */
#include "content/characters/humanoid_clips.h"

#include "content/kit/clip_builder.h"
#include "content/kit/humanoid_rig.h"
#include "player/character/character_parameters.h"

namespace corvadine::content {
namespace {

using enum HumanBone;
using When = AnimationCondition;
namespace parameter = CharacterParameter;

/// A whole body at one moment. Angles are Euler degrees, and pairs are left, then right.
struct Posture {
    struct Foot {
        /// Of the ankle, from where it rests.
        float ahead = 0;
        float lift = 0;
        /// Toes down.
        float pitch = 0;
    };

    /// As for the right arm; the left one mirrors it.
    struct Arm {
        Vec3 shoulder{0, 0, 5};
        float elbow = 12;
    };

    Vec3 hips;
    Vec3 chest;
    Vec3 head;
    std::array<Foot, 2> feet;
    /// How far each leg is turned out sideways.
    float straddle = 1.5f;
    std::array<Arm, 2> arms;
};

/// The legs are bent so that the feet are exactly where the posture wants them.
ClipBuilder Record(float seconds, const std::function<Posture(float phase)>& postureAt) {
    ClipBuilder clip(seconds);
    // Each bone asks postureAt anew, so it must give the same posture for the same phase every
    // time, or the limbs would disagree. The functions are captured by reference, so Drive has to
    // sample them before it returns.
    const auto turn = [&](HumanBone bone, const std::function<Vec3(const Posture&)>& angles) {
        clip.Drive(bone, [&](float phase) { return Pose{{}, Quat::Euler(angles(postureAt(phase)))}; });
    };
    clip.Drive(Hips, [&](float phase) { return Pose{postureAt(phase).hips}; });
    turn(Chest, [](const Posture& p) { return p.chest; });
    turn(Head, [](const Posture& p) { return p.head; });
    for (BodySide side : {BodySide::Left, BodySide::Right}) {
        const int i = static_cast<int>(side);
        // Bending forward or back is alike on both sides, while turns about y and z are reversed
        // on the left.
        const Vec3 mirror{1, SideSign(side), SideSign(side)};
        const auto bend = [i](const Posture& p) {
            // The foot is wanted relative to the hips. Crouched, with the hips 0.46 lower and 0.08
            // back and the left foot 0.17 ahead, the leg has to reach 0.25 forward, with 0.46 less
            // height than when it is straight.
            return BendLeg(p.feet[i].ahead - p.hips.z, thighLength + shinLength + p.hips.y - p.feet[i].lift,
                           p.feet[i].pitch);
        };
        turn(OnSide(side, LeftUpperLeg), [&](const Posture& p) { return Vec3{bend(p).thigh, 0, p.straddle} * mirror; });
        turn(OnSide(side, LeftLowerLeg), [&](const Posture& p) { return Vec3{bend(p).shin, 0, 0}; });
        // Undoes the thigh's sideways turn so that the sole stays level, and turns the toes out by
        // 5 degrees.
        turn(OnSide(side, LeftFoot), [&](const Posture& p) { return Vec3{bend(p).foot, 5, -p.straddle} * mirror; });
        turn(OnSide(side, LeftUpperArm), [&](const Posture& p) { return p.arms[i].shoulder * mirror; });
        turn(OnSide(side, LeftLowerArm), [&](const Posture& p) { return Vec3{-p.arms[i].elbow, 0, 0}; });
    }
    return clip;
}

struct Gait {
    /// Of one round, which is two steps.
    float seconds;
    // Divided by the seconds, this is the natural pace: the walk goes 1.3 / 0.95, about 1.37 m/s,
    // and the run about 7.2.
    float metres;
    /// The share of the round that a foot spends on the ground.
    float contact;
    float footLift;
    /// Metres by which the hips are lowered, and by which they rise from there. Walkers are highest over the standing
    /// foot, and runners in the air.
    float drop;
    float bob;
    // Degrees.
    float lean;
    float armSwing;
    float elbow;
};

// With a contact of 0.56, the walk has both feet down for 12% of a round. The jog's 0.26 and the
// run's 0.21 leave 48% and 58% with neither.
constexpr Gait walk{0.95f, 1.3f, 0.56f, 0.085f, 0.07f, 0.055f, 3, 22, 18};
constexpr Gait jog{0.66f, 3.2f, 0.26f, 0.34f, 0.1f, 0.07f, 9, 38, 85};
constexpr Gait run{0.58f, 4.2f, 0.21f, 0.46f, 0.12f, 0.08f, 17, 55, 95};
constexpr Gait sneak{0.75f, 1.15f, 0.56f, 0.1f, 0.4f, 0.025f, 28, 12, 60};

/// On the ground the foot goes back at exactly the pace at which the body goes on.
Posture::Foot FootAt(const Gait& gait, float phase) {
    constexpr float heelRise = 0.075f;
    constexpr float toeOff = 38;
    constexpr float trail = 0.05f;
    // The foot lands this far ahead and leaves as far behind, before `trail` moves the whole path
    // back. For the walk it is 0.364, so 0.728 m pass in 0.532 s, the same 1.37 m/s as the body's.
    const float reach = gait.metres * gait.contact / 2;
    phase = Repeat(phase, 1);
    if (phase < gait.contact) {
        const float t = phase / gait.contact;
        // The heel comes up slowly at first: at t 0.8 rolling is 0.25, a rise of about 0.019 m.
        // The foot lands with its toes 12 degrees up and has levelled by t 0.2.
        const float rolling = Square(InverseLerp(0.6f, 1, t));
        return {Lerp(reach, -reach, t) - trail, heelRise * rolling, toeOff * rolling - 12 * InverseLerp(0.2f, 0, t)};
    }
    const float t = InverseLerp(gait.contact, 1, phase);
    const float overshoot = -0.35f * gait.footLift * Swing(t);
    // Starts at the heelRise with which the contact ended, so the ankle does not jump between the
    // two branches.
    return {SmoothStep(-reach, reach, t) - trail + overshoot,
            heelRise * (1 - t) + gait.footLift * std::sin(pi * std::pow(t, 0.8f)) * (1 - 0.4f * t),
            SmoothStep(toeOff, -12, t) + 90 * gait.footLift * Swing(t / 2) * (1 - t)};
}

AnimationState Striding(std::string_view name, const Gait& gait) {
    const auto postureAt = [&](float phase) {
        const bool flies = gait.contact < 0.5f;
        // Two cycles a round, one for each foot: 1 in the middle of a contact, and 0 midway
        // between two.
        const float overFoot = Swing(phase - gait.contact / 2, 2, 0.25f) / 2 + 0.5f;
        const float leftAhead = Swing(phase, 1, flies ? 0.33f : 0.25f);
        const auto arm = [&](float back) {
            // The arm goes back as the leg on its side comes forward, and straightens on the way:
            // in a run the elbow is bent by about 76 degrees behind and 114 in front.
            return Posture::Arm{{gait.armSwing * (back + 0.15f), 0, 6}, gait.elbow - 0.35f * gait.armSwing * back};
        };
        // Running, the hips are at -0.12 over the foot and -0.04 in the air; walking, at -0.015
        // over the foot and -0.07 between steps. The head undoes 70% of the lean.
        return Posture{.hips = {0, gait.bob * (flies ? 1 - overFoot : overFoot) - gait.drop, 0},
                       .chest = {gait.lean, -4 * leftAhead, 0},
                       .head = {-0.7f * gait.lean, 3 * leftAhead, 0},
                       .feet = {FootAt(gait, phase), FootAt(gait, phase + 0.5f)},
                       .straddle = 0,
                       .arms = {arm(leftAhead), arm(-leftAhead)}};
    };
    return {name, Record(gait.seconds, postureAt).Looping(), gait.metres};
}

Posture Standing(float phase) {
    // Cycle counts in the looping clips are whole numbers, so that the end meets the start. Two
    // breaths in 7 seconds make one every 3.5.
    const float breath = Swing(phase, 2);
    const Posture::Arm arm{{2 + breath, 0, 6}, 14 + 2 * breath};
    return {.hips = {0, -0.008f, 0},
            .chest = {breath, 2 * Swing(phase), 0},
            .head = {-breath, 9 * Swing(phase, 1, 0.1f), 0},
            .feet = {{{0.03f}, {-0.03f}}},
            .straddle = 2.5f,
            .arms = {arm, arm}};
}

Posture Braced(float phase) {
    return {.hips = {0, -0.05f + 0.004f * Swing(phase), 0},
            .head = {3, 0, -5},
            .feet = {{{0.17f}, {-0.17f}}},
            .straddle = 5};
}

Posture Crouched(float phase) {
    const Posture::Arm arm{{-25, 0, 8}, 55};
    return {.hips = {0, -0.46f, -0.08f},
            .chest = {26 + Swing(phase), 0, 0},
            .head = {-20, 0, 0},
            .feet = {{{0.17f}, {-0.2f, 0.07f, 40}}},
            .straddle = 6,
            .arms = {arm, arm}};
}

Posture Cowering(float phase) {
    const float tremble = Swing(phase, 14);
    const Posture::Arm overHead{{-125, -12, 14 + tremble}, 118};
    return {.hips = {0, -0.56f, -0.16f},
            .chest = {44 + 2 * Swing(phase, 2), 0.7f * tremble, 0},
            .head = {22, 10 * Swing(phase), 0},
            .feet = {{{0.02f, 0.03f, 18}, {-0.03f, 0.03f, 18}}},
            .straddle = 8,
            .arms = {overHead, overHead}};
}

Posture Convulsing(float phase) {
    // Differing rates and shifts keep the parts from jerking together. The clip lasts one second,
    // so each count is also a rate per second.
    const auto jerk = [&](float cycles, float shift) { return Swing(phase, cycles, shift); };
    const auto arm = [&](float shift) {
        return Posture::Arm{{12 + 9 * jerk(9, shift), 0, 20}, 85 + 16 * jerk(11, shift)};
    };
    return {.hips = {0.012f * jerk(10, 0), -0.06f + 0.02f * jerk(7, 0.3f), 0.04f},
            .chest = {-13 + 5 * jerk(8, 0), 5 * jerk(5, 0.2f), 4 * jerk(9, 0.6f)},
            .head = {-20 + 8 * jerk(12, 0), 0, 9 * jerk(7, 0)},
            .feet = {{{0.05f, 0.03f, 18}, {-0.06f, 0.03f, 18}}},
            .straddle = 4,
            .arms = {arm(0), arm(0.4f)}};
}

Posture Dazzled(float phase) {
    const Posture::Arm overEyes{{-68, -22, 0}, 132};
    return {.hips = {0, -0.09f, -0.06f + 0.03f * Swing(phase)},
            .chest = {24, 16 * Swing(phase), 5 * Swing(phase, 1, 0.25f)},
            .head = {18, 10 * Swing(phase, 2), 0},
            .feet = {{{0.1f}, {-0.14f}}},
            .straddle = 5,
            .arms = {overEyes, overEyes}};
}

AnimationLayer BodyLayer() {
    constexpr float fade = 0.22f;
    // Rows made here are barred while Tasered or Blinded is set, so that an order to move cannot
    // break off a convulsion.
    const auto unstunned = [](std::string_view to, std::vector<When> when) {
        when.insert(when.end(), {When::Unless(parameter::Tasered), When::Unless(parameter::Blinded)});
        return AnimationTransition{{}, to, std::move(when), fade};
    };
    // Where rows share a trigger, the narrower stands first: when Idle comes while Crouching, both
    // the Crouch row and the plain Idle row fit, and the order decides. Tasered also bars Dazzled,
    // so it wins over Blinded.
    return {
        .states = {{"Idle", Record(7, Standing).Looping()},
                   {"Brace", Record(3, Braced).Looping()},
                   {"Crouch", Record(3, Crouched).Looping()},
                   Striding("Walk", walk),
                   Striding("Jog", jog),
                   Striding("Run", run),
                   Striding("Sneak", sneak),
                   {"Cower", Record(2.4f, Cowering).Looping()},
                   {"Convulse", Record(1, Convulsing).Looping()},
                   {"Dazzled", Record(2.2f, Dazzled).Looping()}},
        .transitions = {{{}, "Convulse", {When::If(parameter::Tasered)}, 0.08f},
                        {{}, "Dazzled", {When::If(parameter::Blinded), When::Unless(parameter::Tasered)}},
                        unstunned("Crouch", {When::On(parameter::Idle), When::If(parameter::Crouching)}),
                        unstunned("Brace", {When::On(parameter::Idle), When::If(parameter::Aim)}),
                        unstunned("Idle", {When::On(parameter::Idle)}),
                        unstunned("Sneak", {When::On(parameter::Walking), When::If(parameter::Crouching)}),
                        unstunned("Walk", {When::On(parameter::Walking)}),
                        unstunned("Jog", {When::On(parameter::Jogging)}),
                        unstunned("Run", {When::On(parameter::Running)}),
                        unstunned("Cower", {When::On(parameter::Hide)}),
                        {{"Convulse"}, "Idle", {When::Unless(parameter::Tasered)}, fade},
                        {{"Dazzled"}, "Idle", {When::Unless(parameter::Blinded)}, fade},
                        {{"Idle"}, "Brace", {When::If(parameter::Aim)}, fade},
                        {{"Brace"}, "Idle", {When::Unless(parameter::Aim)}, fade}},
    };
}

/// Goes to a pose and comes back.
std::vector<ClipBuilder::Key> Pulse(float peak, Vec3 offset, Vec3 turn) {
    // Both ends are at rest, so a pulse starts and ends without a jump. `peak` is a share of the
    // clip and must lie between 0 and 1.
    return {{0}, {peak, offset, turn}, {1}};
}

/// The hips and the head move too, since aiming takes over the chest.
ClipPtr Jolt(float seconds, float strength, float twist) {
    constexpr float peak = 0.2f;
    return ClipBuilder(seconds)
        .Keys(Hips, Pulse(peak, Vec3{0, 0, -0.03f} * strength, Vec3{-3, twist / 2, 0} * strength))
        .Keys(Chest, Pulse(peak, {}, Vec3{-8, twist, 0} * strength))
        .Keys(Head, Pulse(peak * 1.5f, {}, Vec3{-10, twist, twist / 2} * strength))
        .Once();
}

ClipPtr Leap() {
    constexpr float peak = 0.4f;
    return ClipBuilder(0.75f)
        .Keys(LeftUpperLeg, Pulse(peak, {}, {-48, 0, 0}))
        .Keys(LeftLowerLeg, Pulse(peak, {}, {60, 0, 0}))
        .Keys(RightUpperLeg, Pulse(peak, {}, {-15, 0, 0}))
        .Keys(RightLowerLeg, Pulse(peak, {}, {55, 0, 0}))
        .Keys(LeftUpperArm, Pulse(peak, {}, {0, 0, -30}))
        .Keys(RightUpperArm, Pulse(peak, {}, {0, 0, 30}))
        .Once();
}

/// Short movements on top of whatever the body is doing.
AnimationLayer ReactionLayer() {
    constexpr float fade = 0.04f;
    // Calm has no clip. HitNo 1 takes the left row, and other numbers fall through to the right
    // one. A reaction that has played to its end returns to Calm, and needs no fade because pulses
    // end at rest.
    return {
        .states = {{"Calm"},
                   {"Recoil", Jolt(0.35f, 0.8f, 5)},
                   {"HitLeft", Jolt(0.4f, 1.4f, -12)},
                   {"HitRight", Jolt(0.4f, 1.4f, 12)},
                   {"Leap", Leap()}},
        .transitions = {{{}, "HitLeft", {When::On(parameter::Hit), When::Is(parameter::HitNo, 1)}, fade},
                        {{}, "HitRight", {When::On(parameter::Hit)}, fade},
                        {{}, "Leap", {When::On(parameter::Jump)}, fade},
                        {{}, "Recoil", {When::On(parameter::Fire)}, fade},
                        {.to = "Calm", .fadeSeconds = 0, .exitTime = 1}},
    };
}

}  // namespace

const ControllerPtr& HumanoidController() {
    // Made on the first call and kept, so the returned reference stays valid and callers share one
    // controller.
    static const ControllerPtr controller = MakeController({BodyLayer(), ReactionLayer()});
    return controller;
}

}  // namespace corvadine::content
