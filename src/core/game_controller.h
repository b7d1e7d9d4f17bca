#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class AudioSource;
class Loading;
class MainDialog;
class MainMenu;
class PointerDispatcher;
class Sound;

/// Runs the app as a whole and outlives every scene: consent, the way between the menu and the city, the loading
/// screen, and the music.
class GameController final : public Singleton<GameController> {
public:
    enum class AudioTypes { MainMenu, DeathSound, copsMissionComplete, robbersMissionComplete, BlindSound };

    /// For `tmpTeam` and `tmpCharacter`.
    static constexpr int notChosen = -1;

    /// While false, the start waits short of the main menu.
    bool loadMainMenu = true;
    bool showConsent = true;

    Ref<Loading> loading;
    Ref<Object> canvasAdsConset;
    Ref<Object> consentDetailsButton;
    Ref<Object> consentDetails;
    Ref<MainDialog> mainDialog;
    /// The switch for all touches.
    Ref<PointerDispatcher> uiEventSystem;

    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> soundsAudioSource;
    std::shared_ptr<const Sound> mainMenuMusic;
    /// The effects of AudioTypes, from the death sound on.
    std::vector<std::shared_ptr<const Sound>> audioList;

    /// Both are false in the main menu, and never both true.
    bool isSingleplayer = false;
    bool isMultiplayer = false;
    /// What the next visit to the city starts with.
    int tmpTeam = notChosen;
    int tmpCharacter = notChosen;

    /// The menu enters itself here, and counts its visits.
    Ref<MainMenu> mainMenu;
    int menuLoadedTimes = 0;
    /// Game time at which the controller started.
    float StartTime = 0;
    /// Game time at which a rewarded video was last requested or granted.
    float delayRewardsVideo = 0;

    // Scene flow
    void GiveConsent();
    void OpenConsentDetails();
    void LoadMainMenu();
    void LoadSingleplayer(int team);

    void ShowLoadingScreen();
    void HideLoadingScreen();
    /// Shows the loading screen with only this title, which fades in and out over `alphaTime` seconds.
    void ShowLoadingTitle(std::string text, float totalTime, float alphaTime);
    bool ShowingLoadingTitle() const;

    // Sound. Each new fade of the music ends the one that is running.
    /// `vol` is what the music fades in to and scales the blind sound; the others ignore it.
    void PlayAudio(AudioTypes sound, float vol = 1);
    void MuteMusic(bool val);
    void StopMainMenuMusic();
    void ReduceMainMenuMusic(float minValue);
    bool PlayingMusic() const { return playingMusic; }

    // Adverts
    /// True while the player lies dead in multiplayer.
    bool CanViewBannerAd() const;
    /// Whether a rewarded video may be offered now. It requests one when none is loaded.
    bool RewardsVideoAvailable();
    /// Grants the boost that a watched video has earned, and tells the server.
    void GiveReward();

    // Texts and tables that several screens share. The level curve and the other name rules are in net/model.
    /// Whether the text holds a listed word or phrase, as a whole word, in any case.
    static bool BadWordFilter(std::string_view text);
    /// Turns each run of spaces into one.
    static std::string NameCorrect(std::string_view name);
    /// Where a weapon, counted from 0, stands in lists of stats and achievements.
    static int WeapSortIndex(int weaponid);
    /// Weapon indices, which count from 1.
    static std::vector<int> WeaponsInDisplayOrder();
    /// "01:15" or "01 : 15"
    static std::string TimeToString(int time, bool addSpaceBetweenNumbers);
    /// "01:02:05"
    static std::string TimeToStringFull(int time);

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void Start() override;

    void CheckConsent();
    Routine LoadingMainMenu();
    Routine FullCityLoading();

    void StartMusicFade(Routine fade);
    Routine FadeMusicTo(float volume);
    Routine StopAudioMusic();

    bool playingMusic = false;
    RoutineHandle musicFade;
};

struct Epoch {
    /// Unix time in whole seconds.
    static int Timestamp() { return static_cast<int>(Time::Unix()); }
};

}  // namespace corvadine
