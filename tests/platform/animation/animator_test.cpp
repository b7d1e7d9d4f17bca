/*
 * Plays small hand-made state machines on a one-bone figure and checks the animator's state,
 * progress and bone position as the game clock runs. Each test hands its layers to Play, which
 * builds the figure and fills the two Refs that the other helpers read, so Play has to come first.
 * Parameters are then set and frames run before results are read, because transitions are taken as
 * frames pass.
 */
#include "platform/animation/animator.h"

#include "content/kit/clip_builder.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

using content::ClipBuilder;
using When = AnimationCondition;

constexpr Vec3 rest{0, 1, 0};

ClipBuilder HeldAt(float x, float seconds = 1) {
    return ClipBuilder(seconds).Hold(0, {x, 0, 0}, {});
}

class AnimatorTest : public EngineTest {
protected:
    void Play(std::vector<AnimationLayer> layers) {
        Assemble([&] {
            Object& figure = NewObject("Figure");
            bone = figure.AddChild("Bone", rest);
            animator = figure.Add<Animator>();
            animator->SetBones({bone});
            animator->SetController(content::MakeController(std::move(layers)));
        });
    }

    float BoneX() const { return bone->transform().LocalPosition().x; }
    std::string_view State() const { return animator->CurrentState().name; }
    float Progress() const { return animator->CurrentState().normalizedTime; }

    Ref<Animator> animator;
    Ref<Object> bone;
};

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionConsumesItOrItIsReset) {
    // The first transition needs all three conditions at once, so the trigger stays pending while
    // ammo is not yet 3. Fire lasts 0.2 s and leaves at normalized time 1. After 0.3 s the state
    // is Idle again, although armed and ammo still hold, because the trigger was used up.
    Play({{.states = {{"Idle"}, {"Fire", HeldAt(1, 0.2f).Once()}},
           .transitions = {{{"Idle"}, "Fire", {When::On("fire"), When::If("armed"), When::Is("ammo", 3)}, 0},
                           {{"Fire"}, "Idle", {}, 0, 1}}}});
    animator->SetTrigger("fire");
    animator->SetBool("armed", true);
    RunFor(1);
    EXPECT_EQ(State(), "Idle");

    animator->SetInteger("ammo", 3);
    RunFrames();
    EXPECT_EQ(State(), "Fire");
    RunFor(0.3f);
    EXPECT_EQ(State(), "Idle");

    animator->SetTrigger("fire");
    animator->ResetTrigger("fire");
    RunFrames();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, TheSourceStaysCurrentDuringAFadeAndTimeRunsPastTheEnd) {
    // An empty source list matches whatever state is current, B included, which is why a flag left
    // set could restart B.
    Play({{.states = {{"A", HeldAt(0).Once()}, {"B", HeldAt(2).Once()}},
           .transitions = {{{}, "B", {When::If("go")}, 1}}}});
    animator->speed = 2;
    RunFor(1);
    EXPECT_NEAR(Progress(), 2, 0.05f);

    animator->SetBool("go", true);
    RunFor(0.5f);
    EXPECT_EQ(State(), "A");
    // Halfway through the one-second fade from 0 to 2 the bone is at 1. B's clock starts with the
    // fade, so 1.5 s at speed 2 make a progress of 3 below.
    EXPECT_NEAR(BoneX(), 1, 0.1f);
    RunFor(1);
    EXPECT_EQ(State(), "B");
    EXPECT_NEAR(Progress(), 3, 0.1f) << "a flag that stays set must not restart the state";
}

TEST_F(AnimatorTest, EvenOneLongFrameShowsTheGameThatAStateHasEnded) {
    Play(
        {{.states = {{"Reload", HeldAt(1, 0.01f).Once()}, {"Idle"}}, .transitions = {{{"Reload"}, "Idle", {}, 0, 1}}}});
    // A frame outlasts the 0.01 s clip, yet the exit waits for the next frame, so game code
    // polling once a frame can see a progress above 1.
    RunFrames();
    EXPECT_EQ(State(), "Reload");
    EXPECT_GT(Progress(), 1);
    RunFrames();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, LayersAddUpOnTheRestPoseWhichIsRewrittenOnlyWhileEnabled) {
    Play({{.states = {{"Walk", HeldAt(1).Looping()}}}, {.states = {{"Flinch", HeldAt(0.25f).Looping()}}}});
    animator->SetEnabled(false);
    // Zero differs from the rest pose in y, so a write by the disabled animator would show. Once
    // enabled it gives 1 + 0.25 in x and takes y = 1 from the rest pose, not from the bone's
    // present place.
    bone->transform().SetLocalPosition({});
    RunFrames();
    EXPECT_TRUE(Near(bone->transform().LocalPosition(), {}));

    animator->SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(Near(bone->transform().LocalPosition(), rest.WithX(1.25f)));
}

TEST_F(AnimatorTest, DeactivationRewindsAndAnInactiveObjectTakesNoTrigger) {
    Play({{.states = {{"Idle"}, {"Hide", HeldAt(1).Once()}}, .transitions = {{{}, "Hide", {When::On("hide")}, 0}}}});
    animator->SetBool("aim", true);
    animator->SetTrigger("hide");
    RunFrames();
    ASSERT_EQ(State(), "Hide");

    animator->object().SetActive(false);
    // Were this trigger kept, the transition from any state would lead straight back to Hide after
    // reactivation.
    animator->SetTrigger("hide");
    animator->object().SetActive(true);
    RunFrames();
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("aim"));
}

TEST_F(AnimatorTest, AStrideKeepsPaceWithTheGroundForwardsAndBackwards) {
    Play({{.states = {{.name = "Walk", .clip = HeldAt(0).Looping(), .stride = 2}}}});
    float speed = 3;
    beforeEachFrame.push_back([&] { animator->transform().Move({0, 0, speed * Time::Delta()}); });
    for (const float metresPerSecond : {3.f, -1.f}) {
        speed = metresPerSecond;
        RunFor(1);
        const float before = Progress();
        RunFor(2);
        // Two seconds at 3 m/s cover 6 m, which is 3 cycles of a 2 m stride; at -1 m/s the
        // progress falls by 1. The change thus equals the speed.
        EXPECT_NEAR(Progress() - before, metresPerSecond, 0.05f);
    }
}

}  // namespace
}  // namespace corvadine
