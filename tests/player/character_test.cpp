/*
 * Puts one avatar into an empty world and checks damage, hiding, footsteps, grip, reloading and
 * aim. SetUp builds the character and keeps references to its CharacterInfo and weapons. The tests
 * give orders through `info`, let frames run so that animation and hands can follow, and then read
 * bones, hand targets or flags. Hold is how they put a weapon into his hands.
 */
#include "content/characters/character_builder.h"
#include "content/weapons/weapon_models.h"
#include "net/model/ids.h"
#include "net/model/mp_weapons_data.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/character/ik_controller.h"
#include "player/character/low_weapon_info.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

/// Another player's character, alone in an empty world.
class Avatar : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assemble([&] {
            const content::Character avatar = content::AddAvatar(NewObject("Avatar"), copsTeam, 0);
            info = avatar.info;
            weapons = avatar.weapons;
        });
        // The first frame is over before a test begins, so measurements start from a character
        // that has been updated.
        RunFrames();
    }

    // Takes a weapon number from one up, while the list starts at zero. The old weapon is switched
    // off first, so that two are not active together.
    LowWeaponInfo& Hold(int index) {
        if (info->currentWeapon) info->currentWeapon->object().SetActive(false);
        LowWeaponInfo& weapon = *weapons[index - 1];
        weapon.object().SetActive(true);
        info->SetWeapon(&weapon);
        return weapon;
    }

    Vec3 Bone(HumanBone bone) const { return info->animator->Bone(bone).position(); }

    Ref<CharacterInfo> info;
    std::vector<Ref<LowWeaponInfo>> weapons;
};

TEST_F(Avatar, ArmourTakesDamageFirstAndHealthStopsAtZero) {
    // In the first case 30 of the 50 points are taken by the armour and the other 20 leave 80
    // health. With hpOnly the armour is passed by: 100 - 40 = 60. The last would give -15 and
    // stops at 0.
    const struct {
        float health, armour, damage;
        bool hpOnly;
        float healthLeft, armourLeft;
    } cases[] = {{100, 30, 50, false, 80, 0},
                 {100, 30, 30, false, 100, 0},
                 {100, 50, 40, true, 60, 50},
                 {10, 0, 25, false, 0, 0}};
    for (const auto& hit : cases) {
        info->SetHealth(hit.health);
        info->SetArmour(hit.armour);
        info->GiveDamage(hit.damage, nullptr, hit.hpOnly);
        EXPECT_EQ(info->GetHealth(), hit.healthLeft) << hit.damage;
        EXPECT_EQ(info->GetArmour(), hit.armourLeft) << hit.damage;
    }
}

TEST_F(Avatar, SomebodyHiddenBeforeHisFirstFrameRegainsHisFullHeight) {
    CharacterInfo& clerk = *Instantiate([]() -> Object& {
                                return content::AddCharacter(NewObject("Clerk"), {content::Role::Clerk}).info.object();
                            }).Get<CharacterInfo>();
    // No frame runs between his making and this call, so his standing height must be known without
    // one. The 1.8 at the end proves it.
    clerk.ToggleHide(true);
    RunFor(0.5f);
    EXPECT_TRUE(clerk.IsCrouching());
    EXPECT_EQ(clerk.charCollider->Height(), 1.1f);
    EXPECT_EQ(clerk.animator->CurrentState().name, "Cower");

    clerk.ToggleHide(false);
    RunFor(0.5f);
    EXPECT_FALSE(clerk.IsCrouching());
    EXPECT_EQ(clerk.charCollider->Height(), 1.8f);
    EXPECT_EQ(clerk.animator->CurrentState().name, "Idle");
}

TEST_F(Avatar, APlantedFootStaysWhereItIsAtEveryPace) {
    const struct {
        MovementType movement;
        float speed;
    } paces[] = {{MovementType::walking, 1.4f},
                 {MovementType::walking, 2},
                 {MovementType::jogging, 4.9f},
                 {MovementType::running, 5.6f},
                 {MovementType::running, 11}};
    constexpr float plantedAnkleHeight = 0.09f;
    float speed = 0;
    // The body is pushed along by hand, so a foot stays put only if the animation steps at the
    // same pace. The hook reads `speed` anew each frame, so the loop below can change it.
    beforeEachFrame.emplace_back([&] { info->transform().Move(Vec3::forward * (speed * Time::Delta())); });
    for (const auto& pace : paces) {
        speed = pace.speed;
        info->ChangeMovement(pace.movement);
        // Gives the change of gait time to blend in before measuring.
        RunFor(1.5f);

        float slid = 0;
        float travelled = 0;
        for (int frame = 0; frame < 180; ++frame) {
            const Vec3 before = Bone(HumanBone::LeftFoot);
            RunFrames();
            const Vec3 after = Bone(HumanBone::LeftFoot);
            // A foot counts as planted only if it is low both before and after the frame, so
            // lifting and landing are left out of both sums.
            if (std::max(before.y, after.y) > plantedAnkleHeight) continue;
            slid += Distance(before.XZ(), after.XZ());
            travelled += speed * Time::Delta();
        }
        // Proves that the foot was on the ground at all; with no planted frames both sums would be
        // 0.
        EXPECT_GT(travelled, 0.5f) << speed << " m/s";
        // A foot dragged along with the body would slide the whole distance; 15% of it is allowed.
        EXPECT_LT(slid, 0.15f * travelled) << speed << " m/s";
    }
}

TEST_F(Avatar, BothHandsReachEveryWeaponInEveryStance) {
    constexpr float slack = 0.035f;
    for (int index = 1; index <= MPWeaponsData::Count; ++index) {
        Hold(index);
        for (auto [movement, aiming] :
             {std::pair{MovementType::idle, false}, {MovementType::walking, true}, {MovementType::running, true}}) {
            info->ToggleAim(aiming);
            info->ChangeMovement(movement);
            RunFor(0.4f);
            SCOPED_TRACE(fmt::format("{} at pace {}", content::WeaponName(index), static_cast<int>(movement)));
            // The targets mark where the hands belong on the weapon. An arm that is too short or a
            // badly placed grip leaves the bone away from its target.
            EXPECT_TRUE(Near(Bone(HumanBone::RightHand), info->ikController->rightHandIK->position(), slack));
            EXPECT_TRUE(Near(Bone(HumanBone::LeftHand), info->ikController->leftHandIK->position(), slack));
        }
    }
}

TEST_F(Avatar, AShotgunReloadTakesLongerForEachShellAndForThePump) {
    const LowWeaponInfo& shotgun = Hold(9);
    const auto secondsFor = [&](int shells, bool loaded) {
        const float start = Time::Now();
        info->ToggleReload(shells, loaded);
        EXPECT_TRUE(RunUntil([&] { return !shotgun.reloading; }));
        return Time::Now() - start;
    };
    // Subtracting this reload leaves only the extras: two more shells at 0.9 seconds make 1.8, and
    // an unloaded gun adds 0.32 for the pump.
    const float oneShell = secondsFor(1, true);
    EXPECT_NEAR(secondsFor(3, true) - oneShell, 2 * 0.9f, 0.15f);
    EXPECT_NEAR(secondsFor(1, false) - oneShell, 0.32f, 0.06f);
}

TEST_F(Avatar, AShotOrAChangeOfWeaponEndsAReloadAndTheHandsComeBack) {
    const LowWeaponInfo& rifle = Hold(10);
    const Object& leftHand = *info->ikController->leftHandIK;
    info->ToggleReload(0, false);
    RunFor(1);
    info->ToggleFire();
    EXPECT_FALSE(rifle.reloading);
    // The flag falls at once, but the hand needs a moment to get back to its grip.
    RunFor(0.6f);
    // Measured in the rifle's own space, because the rifle itself moves with the body.
    EXPECT_TRUE(Near(rifle.transform().PointToLocal(leftHand.position()), rifle.handIKInfo[1].position));

    info->ToggleReload(0, false);
    RunFor(0.5f);
    // The rifle is switched off in the middle of its reload and must not stay marked as reloading.
    const LowWeaponInfo& pistol = Hold(1);
    EXPECT_FALSE(rifle.reloading);
    info->ToggleFire();
    pistol.object().SetActive(false);
    // He is disarmed right after a shot and then told to fire with nothing in his hands. Both must
    // pass without trouble, and the hands must be let go.
    info->SetWeapon(nullptr);
    info->ToggleFire();
    RunFor(1);
    EXPECT_FALSE(info->ikController->ikActive);
}

TEST_F(Avatar, HisAimIsClampedAndLevelWhileHeRuns) {
    // The figures fit an aim lowered by 15 and kept between -40 and 15: 60 - 15 = 45 becomes 15, 0
    // becomes -15, and -50 - 15 = -65 becomes -40.
    for (auto [aim, chest] : {std::pair{60.f, 15.f}, {0, -15}, {-50, -40}}) {
        info->SetAimAngle(aim);
        EXPECT_EQ(info->ikController->aimAngle, chest);
    }
    info->ChangeMovement(MovementType::running);
    info->SetAimAngle(60);
    EXPECT_EQ(info->ikController->aimAngle, 0);
}

}  // namespace
}  // namespace corvadine
