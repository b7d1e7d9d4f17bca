/*
 * Walks through the menu, an online game and a game alone, noting the name of each scene that
 * loads, and compares these names with the registered ones.
 */
#include "platform/scene/scenes.h"
#include <gmock/gmock.h>
#include "core/scene_names.h"
#include "support/play_online.h"
#include "world/streaming/scene_streamer.h"

namespace corvadine {
namespace {

TEST_F(PlayOnline, EverySceneLoadsFullyWired) {
    Object& listener = NewObject("Listener");
    // The listener must outlive the scene changes that it reports.
    KeepAcrossScenes(listener);
    std::set<std::string> loaded;
    Scenes::Loaded().Connect(listener, [&](const std::string& name) { loaded.insert(name); });

    HaveAccount("Ann");
    Launch();
    WaitUntil("the consent screen", [] { return CanTap("Accept"); });
    Tap("Accept");
    WaitUntil("the menu", [] { return CanTap("Multiplayer"); });
    EnterLobby();
    SpawnAs(Robber);
    Client().DisconnectFromServer(MPClient::Leaving);
    WaitUntil("the menu", [] { return CanTap("Multiplayer"); });
    StartAs(Cop);
    // So large a distance brings in far parts of the city without a journey, and the equal unload
    // distance keeps them.
    SceneStreamer::Instance()->loadDistance = SceneStreamer::Instance()->unloadDistance = 5000;
    RunFor(3);

    EXPECT_THAT(loaded, testing::UnorderedElementsAreArray(Scenes::RegisteredNames()));
}

}  // namespace
}  // namespace corvadine
