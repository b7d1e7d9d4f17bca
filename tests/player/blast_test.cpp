/*
 * Checks how blasts weaken with distance, how grenades are numbered and whom an explosion reaches.
 * The formulas take squared distances, and GetExplosionHits reports them, so no root is needed in
 * between. The last test builds a small scene around the origin and looks at the hits by name.
 */
#include "player/weapons/blast.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "player/weapons/grenade.h"
#include "player/weapons/target_hit_info.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

TEST(Blast, DamageFallsOffWithDistance) {
    // From 1 m on, the figures fit 150 less 15 per metre: 5 m gives 150 - 75 = 75. Nearer than
    // that the damage is full, and from 10 m on it is none.
    for (auto [metres, damage] : {std::pair{0.9f, 150.f}, {1, 135}, {5, 75}, {10, 0}, {12, 0}}) {
        EXPECT_FLOAT_EQ(BlastDamage(Square(metres)), damage) << metres << " m";
    }
}

TEST(Blast, LookingAwayShortensOrSparesTheBlinding) {
    // At 20 m, turning from 80 to 100 degrees cuts the time to a third: 8.333 / 3 = 2.778.
    const struct {
        float metres, degreesAway, seconds;
    } cases[] = {{2, 0, 10}, {20, 80, 8.333f}, {20, 100, 2.778f}, {4, 180, 3.683f}, {30, 0, 0.5f}};
    for (auto [metres, degreesAway, seconds] : cases) {
        EXPECT_NEAR(BlindingSeconds(Square(metres), degreesAway).value(), seconds, 0.01f) << metres << " m";
    }
    // No value at all means not blinded, though at 4 m the same turned back still costs 3.683
    // seconds.
    EXPECT_FALSE(BlindingSeconds(Square(6), 180));
}

TEST(Grenades, IdsRunFromOneToNinetyNineAndRoundAgain) {
    // Other tests may have drawn ids already, so the counter is first run up to 99.
    while (Grenade::GetNewGrenadeId() != 99) {
    }
    EXPECT_EQ(Grenade::GetNewGrenadeId(), 1);
}

using BlastReach = EngineTest;

TEST_F(BlastReach, WallsShelterCarsShieldAndEachBodyCountsOnce) {
    const auto add = [](std::string name, Vec3 position, int layer, Vec3 size) -> Object& {
        Object& object = NewObject(std::move(name), position);
        object.SetLayer(layer);
        object.Add<BoxCollider>(size);
        return object;
    };
    Assemble([&] {
        constexpr Vec3 person{0.5f, 1.8f, 0.5f};
        add("in the open", {0, 0, 5}, Layer::Character, person);
        add("out of range", {0, 7, 0}, Layer::Character, person);
        add("wall", {0, 0, -2}, Layer::Default, {3, 3, 0.2f});
        add("behind the wall", {0, 0, -3}, Layer::Character, person);
        add("behind the car", {4, 0, 0}, Layer::Character, person);
        Object& car = add("car", {2, 0, 0}, Layer::VehicleCollider, Vec3::one);
        car.SetTag(Tag::Car);
        car.Add<RigidBody>().SetKinematic(true);
        // The bonnet gives the car a second collider, which must not lead to a second hit.
        car.AddChild("bonnet", {0, 0, 1}).Add<BoxCollider>();
    });

    std::map<std::string, float> reached;
    // Adding up exposes repeats: a car hit twice would show more than 4.
    for (const TargetHitInfo& hit : GameManager::GetExplosionHits({}, 6))
        reached[hit.transform->Name()] += hit.sqrDistance;
    // The values are squared distances, 5 * 5 and 2 * 2. Behind the car 4 * 4 is multiplied by
    // 2.5, so that body is hurt as if it stood about 6.3 away. The wall keeps its man out
    // altogether.
    EXPECT_EQ(reached, (std::map<std::string, float>{{"in the open", 25}, {"car", 4}, {"behind the car", 16 * 2.5f}}));
}

}  // namespace
}  // namespace corvadine
