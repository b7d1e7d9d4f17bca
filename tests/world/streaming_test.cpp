/*
 * Checks at which distances, and after how many frames, parts of the city appear and vanish around
 * a proxy player. SetUp opens the menu and ties a MapStreamer to the proxy; the tests add blocks,
 * buildings or props, move the proxy with GoTo and see what is loaded or active. Sweeps are spread
 * over frames, so the frame counts are part of what is tested.
 */
#include "core/game_controller.h"
#include "idle_proxy.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "support/play.h"
#include "world/streaming/block_streamer.h"
#include "world/streaming/map_streamer.h"
#include "world/streaming/props_streamer.h"
#include "world/streaming/scene_streamer.h"

namespace corvadine {
namespace {

/// The streamers alone, beside the menu's scene, around a proxy that stays where it is put.
class Streaming : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        OpenMenu();
        GameController::Instance()->isSingleplayer = true;
        // The proxy has to exist before the map streamer can be given its position.
        player = AddIdleProxy();
        map = NewObject("MapStreamer").Add<MapStreamer>();
        map->SetPlayerPosition(*player);
    }

    void GoTo(Vec3 position, int frames = 60) {
        player->transform().SetPosition(position);
        RunFrames(frames);
    }

    /// Of blocks without contents, at these distances along x.
    SceneStreamer& AddBlocks(std::initializer_list<float> distances) {
        Assemble([&] {
            SceneStreamer& streamer = NewObject("SceneStreamer").Add<SceneStreamer>();
            streamer.playerPosition = player;
            for (float x : distances) {
                // A block is named after its distance, so the tests can ask for "499". The empty
                // function registered under that name gives the streamer a scene to load.
                streamer.scenes.push_back({fmt::format("{}", x), {x, 0, 0}});
                Scenes::Register(streamer.scenes.back().name, [] {});
            }
        });
        return *SceneStreamer::Instance();
    }

    /// A top-level group at the origin with one leaf, whose children stand at these distances along x.
    static PropsStreamer& AddProps(std::initializer_list<float> distances) {
        Object& root = Instantiate([&]() -> Object& {
            PropsStreamer& main = NewObject("Props").Add<PropsStreamer>();
            PropsStreamer& leaf = main.object().AddChild("Leaf").Add<PropsStreamer>();
            main.isMain = leaf.haveChilds = true;
            // The group holds only the leaf, and the leaf holds the props, so streaming has to
            // pass through both levels.
            main.props = {leaf};
            for (float x : distances) leaf.childs.emplace_back(leaf.object().AddChild("Prop", {x, 0, 0}));
            return main.object();
        });
        return *root.Get<PropsStreamer>();
    }

    Ref<PlayerPosition> player;
    Ref<MapStreamer> map;
};

TEST_F(Streaming, BlocksLoadInside500MetresAndUnloadBeyond600AfterFiveSeconds) {
    const SceneStreamer& streamer = AddBlocks({499, 500});
    RunFrames();
    EXPECT_FALSE(streamer.IsReady());
    RunFrames(5);
    EXPECT_TRUE(streamer.IsReady());
    EXPECT_TRUE(Scenes::IsLoaded("499"));
    EXPECT_FALSE(Scenes::IsLoaded("500"));

    // Block 499 is now 699 away, yet 280 frames are too few to drop it.
    GoTo({-200, 0, 0}, 280);
    EXPECT_TRUE(Scenes::IsLoaded("499")) << "it is held";
    GoTo({-101, 0, 0});
    EXPECT_TRUE(Scenes::IsLoaded("499")) << "at exactly 600 m";
    // One metre more makes 601. Five frames suffice, since the holding time has run out by now and
    // does not start afresh here.
    GoTo({-102, 0, 0}, 5);
    EXPECT_FALSE(Scenes::IsLoaded("499"));
    // From x = 1 the blocks are 498 and 499 away. From the origin the second was at exactly 500,
    // which is not inside.
    GoTo({1, 0, 0}, 8);
    EXPECT_TRUE(Scenes::IsLoaded("499") && Scenes::IsLoaded("500"));
}

TEST_F(Streaming, SwitchedOffItKeepsItsBlocksInSingleplayerAndDropsThemInMultiplayer) {
    SceneStreamer& streamer = AddBlocks({0, 550});
    RunFor(6);
    streamer.Stream(false);
    // This brings block 550 to within 450, where it would load if streaming were still on.
    GoTo({100, 0, 0});
    EXPECT_TRUE(Scenes::IsLoaded("0"));
    EXPECT_FALSE(Scenes::IsLoaded("550"));

    GameController::Instance()->isMultiplayer = true;
    RunFrames(5);
    EXPECT_FALSE(Scenes::IsLoaded("0"));
    EXPECT_TRUE(streamer.IsReady());
}

TEST_F(Streaming, BuildingsGroundAndCollidersEachHaveTheirRadius) {
    Object& building = NewObject("Building");
    Object& tile = NewObject("Tile");
    Collider& wall = NewObject("Wall").Add<BoxCollider>();
    map->buildings.entries = {building};
    map->terrains.entries = {tile.Add<TerrainStreamer>()};
    map->boxColliders.entries = {wall};
    // The edge belongs to the radius: the wall is on at 200 and off at 201, the building on at 380
    // and off at 381. Height matters to the ground alone: at 400 the tile is off, but above a
    // height of 30 it comes back.
    const struct {
        Vec3 player;
        bool wall, tile, building;
    } cases[] = {
        {{200, 0, 0}, true, true, true},     {{201, 0, 0}, false, true, true},   {{350, 0, 0}, false, true, true},
        {{380, 0, 0}, false, false, true},   {{381, 0, 0}, false, false, false}, {{400, 31, 0}, false, true, false},
        {{400, 30, 0}, false, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.player));
        GoTo(expected.player, 3);
        EXPECT_EQ(wall.IsEnabled(), expected.wall);
        EXPECT_EQ(tile.IsActive(), expected.tile);
        EXPECT_EQ(building.IsActive(), expected.building);
    }

    GoTo({50, 0, 0}, 1);
    map->DisableMap(1);
    RunFor(0.9f);
    EXPECT_FALSE(tile.IsActive() || building.IsActive());
    // It is now 1.9 seconds since DisableMap. The ground has returned and the building has not, so
    // HideCity comes while buildings are still held back.
    RunFor(1);
    EXPECT_TRUE(tile.IsActive() && !building.IsActive());
    map->HideCity();
    RunFor(1);
    EXPECT_FALSE(building.IsActive()) << "the blackout has ended indoors";
    map->ShowCity();
    RunFrames(2);
    EXPECT_TRUE(building.IsActive());
    GoTo({381, 0, 0}, 2);
    EXPECT_FALSE(building.IsActive()) << "the radius is what it was";
}

TEST_F(Streaming, ALongListIsSweptInSlicesAndIsNotHeldUpByAnUnloadedBlock) {
    Object& gone = NewObject("Unloaded block");
    std::vector<Ref<Object>>& buildings = map->buildings.entries;
    for (int index = 0; index < 45; ++index) buildings.emplace_back(NewObject("Building"));
    const auto shown = [&] {
        // An entry whose object was destroyed reads as null and must be tested before it is used.
        return std::ranges::count_if(buildings, [](Object* at) { return at && at->IsActive(); });
    };
    // Two entries are swept per frame: 22 frames handle 44 of the 45, and the next frame takes the
    // last.
    GoTo({1000, 0, 0}, 22);
    EXPECT_EQ(shown(), 1);
    RunFrames();
    EXPECT_EQ(shown(), 0);

    for (int index = 0; index < 200; ++index) buildings.emplace(buildings.begin(), gone.AddChild("Building"));
    Destroy(gone);
    // At two entries per frame, all 245 would need 123 frames. That 26 are enough shows that the
    // 200 dead entries are removed without using up the sweep.
    GoTo({}, 26);
    EXPECT_EQ(buildings.size(), 45u);
    EXPECT_EQ(shown(), 45);
}

TEST_F(Streaming, PropsAreShownUnderABudgetAndShrinkAwayIndoors) {
    PropsStreamer& main = AddProps({0, 199, 200});
    PropsStreamer& leaf = *main.props[0];
    EXPECT_EQ(leaf.Stream(3), 0) << "one unit to enter and two children";
    // The budget ended before the third child, so it is still active although 200 is out of range.
    // The next call gets to it and hides it, while the one at 199 stays.
    EXPECT_TRUE(leaf.childs[2]->IsActive());
    EXPECT_EQ(leaf.Stream(9), 1) << "a finished leaf leaves one unit";
    EXPECT_TRUE(leaf.childs[1]->IsActive() && !leaf.childs[2]->IsActive());

    GoTo({0, 0, 300}, 3);
    // Asks for each object's own state, because a hidden parent alone would make IsActive false
    // for the children.
    EXPECT_FALSE(leaf.object().IsActiveSelf() || leaf.childs[0]->IsActiveSelf());

    // This one arrives while the player is indoors.
    map->HideCity();
    PropsStreamer& late = AddProps({0});
    // Indoors the groups remain at 17 and are gone at 18. After ShowCity the limit lies between
    // 299 and 301 again.
    GoTo({17, 0, 0}, 5);
    EXPECT_TRUE(main.object().IsActive() && late.object().IsActive());
    GoTo({18, 0, 0}, 5);
    EXPECT_FALSE(main.object().IsActive() || late.object().IsActive());
    map->ShowCity();
    GoTo({299, 0, 0}, 5);
    EXPECT_TRUE(late.object().IsActive());
    GoTo({301, 0, 0}, 5);
    EXPECT_FALSE(late.object().IsActive());

    // With one group destroyed, the sweep still has to reach the other and show its props again.
    Destroy(late.object());
    GoTo({}, 5);
    EXPECT_TRUE(leaf.childs[0]->IsActive());
}

}  // namespace
}  // namespace corvadine
