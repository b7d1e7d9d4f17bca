/*
 * Takes the app from its start through consent to the main menu, and from there to the
 * single-player city. CheckConsent is the gate: it either stops at the consent canvas or goes on
 * to the menu, and GiveConsent stores the answer and passes through it again. Scene changes run as
 * routines behind the loading screen, which is switched on before the routine starts.
 */
#include "core/game_controller.h"

#include "core/game_manager.h"
#include "core/loading.h"
#include "core/profile/player_data.h"
#include "core/scene_names.h"
#include "platform/audio/audio.h"
#include "platform/scene/scenes.h"
#include "platform/services/shell.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui.h"

namespace corvadine {
namespace {

constexpr char consentKey[] = "ConsentStatus";
constexpr int consentGiven = 1;
constexpr int menuFrameCap = 60;

}  // namespace

void GameController::Validate(Wiring& wiring) const {
    wiring.Require(loading, "loading");
    wiring.Require(canvasAdsConset, "canvasAdsConset");
    wiring.Require(consentDetailsButton, "consentDetailsButton");
    wiring.Require(consentDetails, "consentDetails");
    wiring.Require(mainDialog, "mainDialog");
    wiring.Require(uiEventSystem, "uiEventSystem");
    wiring.Require(musicAudioSource, "musicAudioSource");
    wiring.Require(soundsAudioSource, "soundsAudioSource");
    wiring.Require(mainMenuMusic, "mainMenuMusic");
    // The enumerators run from MainMenu at 0 to BlindSound at 4. The menu music has its own field,
    // so the list holds the other four, and BlindSound must stay last for this count to hold.
    wiring.RequireCount(audioList, static_cast<int>(AudioTypes::BlindSound), "audioList");
}

void GameController::OnCreate() {
    KeepAcrossScenes(object());
    Shell::KeepScreenAwake(true);
}

void GameController::Start() {
    StartTime = Time::Now();
    CheckConsent();
}

void GameController::CheckConsent() {
    // Any stored value but consentGiven brings up the question. With showConsent off the store is
    // not consulted at all.
    if (showConsent && KeyValueStore::GetInt(consentKey) != consentGiven) {
        ShowLoadingScreen();
        canvasAdsConset->SetActive(true);
        consentDetailsButton->SetActive(true);
        consentDetails->SetActive(false);
    } else if (loadMainMenu) {
        LoadMainMenu();
    }
}

void GameController::GiveConsent() {
    KeyValueStore::SetInt(consentKey, consentGiven);
    canvasAdsConset->SetActive(false);
    CheckConsent();
}

void GameController::OpenConsentDetails() {
    consentDetailsButton->SetActive(false);
    consentDetails->SetActive(true);
}

void GameController::LoadMainMenu() {
    // The team has to be read before the load below replaces the city. On the way from the app's
    // start there is no GameManager, and this step is skipped.
    if (const GameManager* city = GameManager::Instance()) PlayerData::Instance()->UpdateWeaponsData(city->playerTeam);
    Shell::SetFrameCap(menuFrameCap);
    ShowLoadingScreen();
    Run(LoadingMainMenu());
}

Routine GameController::LoadingMainMenu() {
    // Gives the loading screen, switched on just before, a frame in which to appear.
    co_await NextFrame();
    // Holds a direct call of LoadMainMenu too, with the loading screen left up until the flag is
    // set.
    co_await Until([this] { return loadMainMenu; });
    co_await Scenes::LoadAsync(SceneName::MainMenu);
    HideLoadingScreen();
    // The city switches touches off at times, and may have been left at one of them.
    uiEventSystem->SetEnabled(true);
    Audio::SetMasterVolume(static_cast<float>(PlayerData::Instance()->GetAudioVolumeSetting()) /
                           PlayerData::fullVolume);
    PlayAudio(AudioTypes::MainMenu);
}

void GameController::LoadSingleplayer(int team) {
    // Mode and team are set before the load begins, so that whatever starts with the city scene
    // already finds them.
    isSingleplayer = true;
    isMultiplayer = false;
    tmpTeam = team;
    ShowLoadingScreen();
    Run(FullCityLoading());
}

// Unlike LoadingMainMenu, this ends with the loading screen still up.
Routine GameController::FullCityLoading() {
    co_await NextFrame();
    co_await Scenes::LoadAsync(SceneName::CityMainScene);
}

void GameController::ShowLoadingScreen() {
    loading->object().SetActive(true);
}

void GameController::HideLoadingScreen() {
    loading->object().SetActive(false);
}

void GameController::ShowLoadingTitle(std::string text, float totalTime, float alphaTime) {
    loading->ShowTitle(std::move(text), totalTime, alphaTime);
}

bool GameController::ShowingLoadingTitle() const {
    return loading->ShowingTitle();
}

}  // namespace corvadine
