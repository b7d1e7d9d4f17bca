/*
 * Loads and unloads small scenes of one probe each, and reads the outcome from the probes'
 * entries, the announcements and the operation handles. Loads are carried out as frames run, so
 * they are asked for first and judged only some frames later.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/probe.h"

namespace corvadine {
namespace {

class SceneLoading : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        for (const char* name : {"town", "block", "menu"}) Scenes::Register(name, [this, name] { NewProbe(name); });
        Scenes::Load("town");
        RunFrames();
        // Drops the entries of town coming to life, so that tests see only what follows.
        Take();
    }
};

TEST_F(SceneLoading, ASingleLoadReplacesAllButWhatIsKept) {
    Scenes::Load("block", LoadMode::Additive);
    RunFrames();
    const Ref<Object> loose = NewObject("loose");
    EXPECT_EQ(loose->SceneName(), "town");
    const Ref<Object> kept = NewObject("kept");
    KeepAcrossScenes(*kept);
    Events announced;
    Scenes::Unloaded().Connect(*kept, [&](const std::string& name) { announced.push_back("-" + name); });
    Scenes::Loaded().Connect(*kept, [&](const std::string& name) { announced.push_back("+" + name); });

    Scenes::Load("menu");
    const SceneOperation overtaken = Scenes::LoadAsync("block", LoadMode::Additive);
    RunFrames(3);
    // The block asked for after menu is never announced, yet its operation ends, so nobody is left
    // waiting on it.
    EXPECT_EQ(announced, (Events{"-block", "-town", "+menu"}));
    EXPECT_TRUE(overtaken.IsDone());
    EXPECT_TRUE(kept && !loose);
}

TEST_F(SceneLoading, AHeldLoadWaitsAtNineTenths) {
    const SceneOperation load = Scenes::LoadAsync("menu");
    load.AllowActivation(false);
    RunFrames(5);
    EXPECT_GE(load.Progress(), 0.9f);
    EXPECT_FALSE(load.IsDone() || Scenes::IsLoaded("menu"));

    load.AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load.IsDone() && Scenes::IsLoaded("menu"));
}

TEST_F(SceneLoading, AComponentMayUnloadItsOwnScene) {
    const Ref<Probe> probe = FindFirst<Probe>();
    // The lambda is stored in the very probe it destroys, so the probe's memory must last until
    // Update returns. The second unload adds nothing: there is one disable and one destroy.
    probe->onUpdate = [&] {
        Scenes::Unload("town");
        Scenes::Unload("town");
        EXPECT_FALSE(probe);
    };
    RunFrames(2);
    EXPECT_EQ(Take(), (Events{"town.update", "town.disable", "town.destroy"}));
}

TEST_F(SceneLoading, IncompleteWiringIsNamedAndNothingComesToLife) {
    Scenes::Register("broken", [this] { NewProbe("lamp").needsWiring = true; });
    ExpectError("Probe on broken/lamp: needed is not set");
    ExpectError("broken was not loaded");
    Scenes::Load("broken", LoadMode::Additive);
    RunFrames();
    EXPECT_FALSE(Scenes::IsLoaded("broken"));
    // lamp has not even a create entry, while town, kept by the additive load, goes on updating.
    EXPECT_EQ(Take(), Events{"town.update"});
}

}  // namespace
}  // namespace corvadine
