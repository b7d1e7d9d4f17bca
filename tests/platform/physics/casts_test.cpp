/*
 * Checks what rays, swept shapes and overlap queries find, and what they pass by. The scenes are
 * queried straight after they are built or changed, with no physics step in between, so these
 * tests also show that queries see the present state of the scene.
 */
#include "physics_test.h"

namespace corvadine {
namespace {

using Casts = PhysicsTest;

std::string NameOf(const std::optional<CastHit>& hit) {
    return hit ? hit->object().Name() : "nothing";
}

TEST_F(Casts, FindTheSurfaceOfEveryShapeButSkipTheOneThatTheyStartIn) {
    Block("Box", {0, 0, 10}, {2, 2, 2});
    NewObject("Sphere", {10, 0, 10}).Add<SphereCollider>(1);
    NewObject("Capsule", {20, 0, 10}).Add<CapsuleCollider>(1, 4);
    NewObject("Hull", {30, 0, 10})
        .Add<MeshCollider>(MakeCollisionMesh({{-2, -2, -1}, {2, -2, -1}, {0, 2, -1}, {0, 0, 3}}));
    Block("Wall", {15, 0, 20}, {40, 4, 1});

    // All four shapes have their near surface at z = 9, so one set of numbers serves them all: a
    // sphere of radius 0.5 travels 8.5, and a box with half extents of 0.25 travels 8.75.
    for (auto [x, name] : {std::pair{0.f, "Box"}, {10, "Sphere"}, {20, "Capsule"}, {30, "Hull"}}) {
        const auto hit = CastRay({x, 0, 0}, Vec3::forward);
        ASSERT_EQ(NameOf(hit), name);
        EXPECT_TRUE(Near(hit->point, {x, 0, 9}, 0.03f)) << name;
        EXPECT_TRUE(Near(hit->normal, Vec3::back, 0.01f)) << name;
        EXPECT_NEAR(CastSphere({x, 0, 0}, 0.5f, Vec3::forward, 50)->distance, 8.5f, 0.03f) << name;
        EXPECT_NEAR(CastBox({x, 0, 0}, Vec3::one / 4, {}, Vec3::forward, 50)->distance, 8.75f, 0.03f) << name;
        EXPECT_FALSE(CastLine({x, 0, 0}, {x, 0, 8.9f})) << name;

        EXPECT_EQ(NameOf(CastRay({x, 0, 10}, Vec3::forward)), "Wall") << name;
        // Starting exactly on the surface counts as starting in the shape, so a cast can go on
        // from its own hit.
        EXPECT_EQ(NameOf(CastRay(hit->point, Vec3::forward)), "Wall") << name;
        // The sphere already reaches z = 9.3 at its start.
        EXPECT_EQ(NameOf(CastSphere({x, 0, 8.8f}, 0.5f, Vec3::forward, 50)), "Wall") << name;
    }
}

TEST_F(Casts, PassThroughTheBackOfATriangleWhichOverlapsStillTouch) {
    Ground();
    EXPECT_TRUE(Near(CastRay({400, 5, -300}, Vec3::down)->point, {400, 0, -300}));
    EXPECT_FALSE(CastRay({4, -5, 3}, Vec3::up));
    EXPECT_FALSE(CastSphere({4, -5, 3}, 1, Vec3::up, 20));
    // The sphere's centre is below the ground but its top reaches 0.5 m above it. An overlap,
    // unlike a cast, does not care which way a triangle faces.
    EXPECT_EQ(OverlapSphere({4, -0.5f, 3}, 1).size(), 1);
    EXPECT_TRUE(OverlapBox({4, 2, 3}, Vec3::one, {}).empty());
}

TEST_F(Casts, ChooseByLayerAndTriggerSeeTeleportsAtOnceAndNameTheWholeBody) {
    Block("Hidden", {0, 0, 2}).object().SetLayer(ignoreRaycastLayer);
    Block("Zone", {0, 0, 4}).SetTrigger(true);
    Object& van = NewObject("Van", {0, 0, 6});
    van.Add<RigidBody>();
    Collider& door = van.AddChild("Door").Add<BoxCollider>();
    const auto solid = [] { return CastRay({}, Vec3::forward, 50, defaultCastLayers, Triggers::Ignore); };

    EXPECT_EQ(NameOf(CastRay({}, Vec3::forward, 50, allLayers)), "Hidden");
    EXPECT_EQ(NameOf(CastRay({}, Vec3::forward)), "Zone");
    ASSERT_EQ(NameOf(solid()), "Van");
    // The hit names the object that carries the body, while its collider is still the child's
    // door.
    EXPECT_EQ(solid()->collider, &door);

    van.transform().SetPosition({0, 0, 30});
    EXPECT_FLOAT_EQ(solid()->distance, 29.5f);
    van.SetActive(false);
    EXPECT_FALSE(solid());
    // An inactive collider is not hit but still reports bounds that follow its object.
    EXPECT_TRUE(Near(door.WorldBounds().min, {-0.5f, -0.5f, 29.5f}));
}

}  // namespace
}  // namespace corvadine
