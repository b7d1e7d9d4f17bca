/*
 * Poses a humanoid through inverse kinematics and through a bent-leg clip, then compares the
 * resulting bone positions and rotations with what was asked. The fixture puts an Animator and a
 * Reacher on one figure, and the Reacher passes its public fields to the stage whenever the
 * animator calls it. A test changes those fields, runs frames and reads the bones, so a change
 * shows only after RunFrames.
 */
#include "platform/animation/ik.h"

#include "content/kit/clip_builder.h"
#include "content/kit/humanoid_rig.h"
#include "platform/animation/animator.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

using enum HumanBone;

class Reacher final : public IkDriver {
public:
    void DriveIk(IkStage& stage) override {
        stage.SetBoneLocalRotation(Chest, Quat::Euler(10, 0, 0));
        // One weight serves for both position and rotation, so a test fades the whole goal with a
        // single number.
        stage.SetHandGoal(BodySide::Right, goal, weight, weight);
        stage.SetElbowHint(BodySide::Right, hint);
    }

    Pose goal{{0.1f, 1.3f, 0.35f}, Quat::Euler(-90, 20, 0)};
    Vec3 hint{2, 1.3f, 0};
    float weight = 1;
};

class IkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assemble([&] {
            Object& figure = NewObject("Figure");
            animator = figure.Add<Animator>();
            animator->SetBones(content::AddHumanoidBones(figure));
            // With no clip, the pose before IK does not vary from frame to frame, so differences
            // between measurements come from the Reacher's fields.
            animator->SetController(content::AlwaysPlaying(nullptr));
            animator->ikDriver = reacher = figure.Add<Reacher>();
        });
    }

    Vec3 At(HumanBone bone) const { return animator->Bone(bone).position(); }

    Ref<Animator> animator;
    Ref<Reacher> reacher;
};

TEST_F(IkTest, TheHandTakesItsGoalWithTheElbowTowardsItsHint) {
    RunFrames();
    EXPECT_TRUE(Near(At(RightHand), reacher->goal.position));
    EXPECT_LT(Angle(animator->Bone(RightHand).transform().Rotation(), reacher->goal.rotation), 0.2f);
    // The chest turn moves the shoulder, so the hand can meet its goal only if the arm is solved
    // after that turn.
    EXPECT_NEAR(animator->Bone(Chest).transform().LocalEulerAngles().x, 10, 0.01f);
    EXPECT_GT(At(RightLowerArm).x, At(RightUpperArm).x + 0.1f);

    // The goal stays where it was and the hint drops far below, so the elbow has to swing down
    // while the hand keeps its place.
    reacher->hint = {0.15f, -2, 0};
    RunFrames();
    EXPECT_TRUE(Near(At(RightHand), reacher->goal.position));
    EXPECT_LT(At(RightLowerArm).y, 1.2f);
}

TEST_F(IkTest, WeightsBlendAndImpossibleGoalsDoNoHarm) {
    reacher->weight = 0;
    RunFrames();
    // At weight 0 the chest is still turned, so this is the right starting point for the blend: at
    // 0.5 the hand lies midway between here and the goal.
    const Vec3 animated = At(RightHand);
    reacher->weight = 0.5f;
    RunFrames();
    EXPECT_TRUE(Near(At(RightHand), Lerp(animated, reacher->goal.position, 0.5f)));

    const Vec3 shoulder = At(RightUpperArm);
    reacher->weight = 1;
    // The goal is 9 m away, far beyond the arm, and the hint lies on the same line, so it gives no
    // direction for a bend. The arm must end up straight, its length being the sum of its two
    // bones.
    reacher->hint = reacher->goal.position = shoulder + Vec3{0, 0, 9};
    RunFrames();
    EXPECT_TRUE(Near(At(RightHand), shoulder + Vec3{0, 0, content::upperArmLength + content::forearmLength}));

    // With the goal in the shoulder itself there is no direction to reach in. No particular pose
    // is demanded, only that no NaN or infinity gets into the bones.
    reacher->goal.position = shoulder;
    RunFrames();
    EXPECT_TRUE(IsFinite(At(RightHand)));
}

TEST_F(IkTest, ABentLegPutsItsAnkleWhereItWasAskedWithTheSoleFlat) {
    // The arguments are the ankle's distance forward and its distance below the hip joint, hence
    // the expected offset {0, -0.6, 0.3}. All three turns are about x, so they have to cancel out
    // for the sole to stay level.
    const content::LegBend bend = content::BendLeg(0.3f, 0.6f);
    animator->SetController(content::AlwaysPlaying(content::ClipBuilder(1)
                                                       .Turn(LeftUpperLeg, {bend.thigh, 0, 0})
                                                       .Turn(LeftLowerLeg, {bend.shin, 0, 0})
                                                       .Turn(LeftFoot, {bend.foot, 0, 0})
                                                       .Once()));
    RunFrames();
    EXPECT_TRUE(Near(At(LeftFoot) - At(LeftUpperLeg), {0, -0.6f, 0.3f}));
    EXPECT_TRUE(Near(animator->Bone(LeftFoot).transform().Up(), Vec3::up));
}

}  // namespace
}  // namespace corvadine
