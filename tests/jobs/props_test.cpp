/*
 * Checks a sliding door, glass display cases and a hacking console as props in a running engine.
 * Each test builds its prop from scratch, drives it by calls or by letting time pass, and reads
 * back the transform, the mesh indices or the texture offset.
 */
#include <gmock/gmock.h>
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "jobs/framework/console_hacking.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/display_cases.h"
#include "jobs/framework/door.h"
#include "jobs/framework/site_elements.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine/engine_test.h"

namespace corvadine {

namespace {

using Props = EngineTest;

TEST_F(Props, ADoorTakesItsTimeAndFinishesAMoveThatIsCutShort) {
    Door& door = NewObject("Door").Add<Door>();
    Object& leaf = door.object().AddChild("Leaf");
    door.doors = {{.doorTransform = leaf, .movePos = true, .openPos = {1, 0, 0}}};
    door.audioSource = door.object().Add<AudioSource>();

    door.OpenDoor();
    EXPECT_LT(door.audioSource->volume, 0.5f);
    // At 0.4 s the leaf is about halfway to 1, and at 0.85 s the door counts as open.
    RunFor(0.4f);
    EXPECT_NEAR(leaf.position().x, 0.5f, 0.05f);
    EXPECT_EQ(door.audioSource->volume, 1);
    EXPECT_FALSE(door.IsOpen());
    RunFor(0.45f);
    EXPECT_TRUE(door.IsOpen());

    door.CloseDoor();
    RunFor(0.2f);
    // Switching the object off 0.2 s into the closing must put the leaf at its closed place, not
    // leave it halfway.
    door.object().SetActive(false);
    EXPECT_FALSE(door.isMoving || door.IsOpen());
    EXPECT_TRUE(Near(leaf.position(), {}));
}

TEST_F(Props, DisplayCasesCutTheRightRunsInAnyOrderAndSurviveBadData) {
    Mesh panes{.vertices = std::vector<Vertex>(9), .indices = {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    Object& glass = NewObject("Glass");
    const MeshRenderer& renderer = glass.Add<MeshRenderer>(ShareMesh(panes), content::GlassMaterial());
    DisplayCases cases;
    // The first three runs share out the nine indices. The run {9, 0} is empty and {9, 3} starts
    // past the end.
    for (const auto [first, count] : {std::pair{0, 3}, {3, 3}, {6, 3}, {9, 0}, {9, 3}}) {
        GlassData& data = cases.jewelleryData.emplace_back();
        data.triIndex = first;
        data.triCount = count;
        data.glassTrigger = NewObject("Case").Add<CustomTrigger>();
    }
    for (int surplus = 0; surplus < 7; ++surplus) glass.AddChild("Pane").Add<BoxCollider>();
    cases.Bind(CaseElement::Glass, glass);

    // Cases 4 and 3 have nothing to cut. Cases 0 and 2 take away indices 0 to 2 and 6 to 8, which
    // leaves 3, 4, 5.
    for (const int index : {4, 3, 0, 2}) cases.BreakGlass(index);
    EXPECT_THAT(renderer.ShownMesh()->indices, testing::ElementsAre(3, 4, 5));
    EXPECT_TRUE(glass.Child(2).Get<BoxCollider>()->IsTrigger());
    EXPECT_FALSE(glass.Child(1).Get<BoxCollider>()->IsTrigger());

    cases.RestoreGlass();
    cases.BreakGlass(1);
    EXPECT_THAT(renderer.ShownMesh()->indices, testing::ElementsAre(0, 1, 2, 6, 7, 8));

    // With the glass destroyed, both calls have to get by without it.
    Destroy(glass);
    RunFrames();
    cases.BreakGlass(0);
    cases.RestoreGlass();
}

TEST_F(Props, TheHackingConsoleBlinksUntilItIsHackedAndThenScrolls) {
    ConsoleHacking& console = NewObject("Console").Add<ConsoleHacking>();
    console.renderer = console.object().Add<MeshRenderer>(nullptr, content::SolidMaterial());
    console.hackingSpeed = {0.05f, 0.05f};
    const auto offset = [&] { return console.renderer->SharedMaterial()->textureOffset; };
    RunFor(0.8f);
    EXPECT_EQ(offset(), (Vec2{0.5f, 0.5f}));
    RunFor(0.8f);
    EXPECT_EQ(offset(), (Vec2{0.5f, 0}));

    console.hacking = true;
    EXPECT_TRUE(RunUntil([&] { return offset().y < -0.95f; }, 4));
    EXPECT_TRUE(RunUntil([&] { return offset() == Vec2{}; }, 0.3f));
    // The shared material has to keep its zero offset, so the console must scroll one of its own.
    EXPECT_EQ(content::SolidMaterial()->textureOffset, Vec2{});
}

}  // namespace

}  // namespace corvadine
