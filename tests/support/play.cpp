/*
 * Drives the real game from a test, through the menu into the city, and then by key presses and
 * taps. Most steps start something and then run frames until a condition holds; WaitUntil abandons
 * the test when time runs out, so later steps can rely on the state they waited for. StartAs opens
 * the menu if needed and returns once the player has control, which the methods for moving and for
 * doors build on.
 */
#include "support/play.h"

#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "core/scene_names.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "player/movement/fp_camera_look.h"
#include "player/movement/fp_controller.h"
#include "player/player_position.h"
#include "world/sky/sky_manager.h"
#include "world/streaming/scene_streamer.h"

namespace corvadine {
namespace {

constexpr int allHintsSeen = 7;

Vec3 BodyCentreAt(plan::Spot spot) {
    // A spot lies at the feet but the game places the body's centre; the extra 0.05 keeps him just
    // clear of the ground.
    return spot.Offset(0, PlayerPosition::centreHeight + 0.05f, 0);
}

}  // namespace

Play::Play() {
    // Nothing listens on the discard port.
    settings.webApi = "http://127.0.0.1:9/cv3/";
    beforeEachFrame.emplace_back([this] {
        // The order matters: Me needs a GameManager, which does not exist in the menu. A dead
        // player is not healed, so deaths still run their course.
        if (keptAlive && GameManager::Instance() && Me().IsAlive()) {
            Game().SetPlayerHealth(GameManager::fullHealth, GameManager::fullArmour);
        }
    });
}

void Play::Launch() {
    content::StartGame(settings);
    RunFrames();
}

void Play::OpenMenu() {
    // Written before the scene loads, so that the start-up finds these steps already done.
    for (const char* key : {"ConsentStatus", "PerformanceCheck", "GameReviewed"}) KeyValueStore::SetInt(key, 1);
    content::RegisterScenes(settings);
    Scenes::Load(SceneName::GameController);
    WaitUntil("the menu", [] { return GameController::Instance() && GameController::Instance()->mainMenu; });
    if (!showHints) PlayerData::Instance()->SetTutorialStatus(allHintsSeen);
}

void Play::StartAs(int team, std::optional<plan::Spot> where) {
    if (!GameController::Instance()) OpenMenu();
    GameController::Instance()->LoadSingleplayer(team);
    WaitUntil("the city", [] { return GameManager::Instance(); });
    // Has to be set after the city exists and before control is awaited, so that the first spawn
    // uses it.
    if (where) Game().SetNextSpawn(BodyCentreAt(*where), {0, where->yaw, 0});
    WaitForControl();
    SetHour(12);
}

void Play::Quit() {
    StartEngine();
}

void Play::PlacePlayer(plan::Spot where) {
    PlayerPosition& proxy = *Game().playerPosition;
    // Stays off until the streets at the new place are ready, and is switched on again below.
    proxy.UpdatePosition(false);
    proxy.SetPlayerPosition(BodyCentreAt(where), {0, where.yaw, 0}, false, false);
    // The streamers look at a slice of the city in each frame.
    RunFor(0.6f);
    WaitUntil("the streets", [] { return SceneStreamer::Instance()->IsReady(); });
    RunFor(0.6f);
    proxy.UpdatePosition(true);
    RunFrames(5);
}

void Play::SetHour(float hour) {
    SkyManager::Instance()->SetTime(hour, false);
}

// The body takes the yaw and the head the pitch. A level point is 90 degrees from up and gives 0,
// one 30 degrees below the horizon gives 90 - 120 = -30, and the result is clamped to the look
// limits. The head's angle has the opposite sign.
void Play::Face(Vec3 point) {
    FP_CameraLook& look = *Controller().fP_CameraLook;
    const Vec3 offset = point - look.PlayerHead->position();
    look.transform().SetRotation(Quat::Yaw(YawOf(offset)));
    look.rotationY = Clamp(90 - Angle(Vec3::up, offset), look.minimumY, look.maximumY);
    look.PlayerHead->transform().SetLocalEulerAngles({-look.rotationY, 0, 0});
}

void Play::WalkTo(Vec3 point, float metres) {
    const auto remaining = [point] { return Distance(Here().XZ(), point.XZ()); };
    const auto steer = [&] {
        // Aims at head height, so he looks level however high the point lies. Runs again for each
        // check, which corrects any drift.
        Face(point.WithY(Controller().fP_CameraLook->PlayerHead->position().y));
        return remaining() <= metres;
    };
    if (remaining() <= metres) return;
    steer();
    PressKey(Key::W);
    // The time limit grows with the distance: 15 m allows 3 + 10 = 13 s.
    const bool arrived = RunUntil(steer, 3 + remaining() / 1.5f);
    // Released before the failure check, so the key is up on either outcome.
    ReleaseKey(Key::W);
    if (!arrived) {
        Abandon(
            fmt::format("stuck at {} on the way to {}", testing::PrintToString(Here()), testing::PrintToString(point)));
    }
}

void Play::RunTo(Vec3 point, float metres) {
    Face(point);
    PressKey(Key::Shift);
    WalkTo(point, metres);
    ReleaseKey(Key::Shift);
}

void Play::UseDoor() {
    // The car and the street have separate buttons, so this must be called on the side where he is
    // now.
    const Image& handle = Controller().IsInVehicle() ? *Controller().carDoorHandle : *Controller().fpDoorHandle;
    WaitUntil("the door's button", [&handle] { return handle.IsShowing(); }, 3);
    TapAt(handle.rect().Frame().ScreenCenter());
    RunFor(1.1f);
}

void Play::WaitForRespawn() {
    // Waits for control to be lost first; otherwise WaitForControl could succeed at once on the
    // state from before the respawn. Call it before the respawn is over.
    WaitUntil("the respawn", [] { return !Game().playerReady; });
    WaitForControl();
    if (AdvertShows()) CloseAdvert();
}

void Play::WaitForControl() {
    WaitUntil("control", [] { return GameManager::Instance() && Game().playerReady; }, 60);
    RunFrames(5);
}

void Play::CloseAdvert() {
    Tap("Advert/Close");
    RunFrames(2);
}

void Play::WaitUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds) {
    if (!RunUntil(condition, timeoutSeconds)) Abandon(fmt::format("waited {} s in vain for {}", timeoutSeconds, what));
}

Vec3 Play::Here() {
    return Game().playerPosition->position();
}

}  // namespace corvadine
