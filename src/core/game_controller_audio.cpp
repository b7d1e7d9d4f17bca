/*
 * Plays the menu music as a loop on one source and the effects as one-shots on another. Changes of
 * the music's volume run as fades, of which musicFade holds the current one. The music counts as
 * playing until a fade-out has run to its end.
 */
#include "core/game_controller.h"
#include "core/loading.h"
#include "core/profile/player_data.h"
#include "platform/audio/audio_source.h"

namespace corvadine {
namespace {

constexpr float fadePerSecond = 0.5f;

}  // namespace

void GameController::PlayAudio(AudioTypes sound, float vol) {
    const bool isMusic = sound == AudioTypes::MainMenu;
    if (!PlayerData::Instance()->GetBoolSetting(isMusic ? PlayerData::Music : PlayerData::Sound)) return;
    if (!isMusic) {
        // Effects start at DeathSound, which is 1, so BlindSound at 4 plays entry 3.
        const int effect = static_cast<int>(sound) - static_cast<int>(AudioTypes::DeathSound);
        return soundsAudioSource->PlayOneShot(audioList.at(effect), sound == AudioTypes::BlindSound ? vol : 1);
    }
    musicAudioSource->clip = mainMenuMusic;
    musicAudioSource->loop = true;
    musicAudioSource->volume = 0;
    musicAudioSource->Play();
    playingMusic = true;
    StartMusicFade(FadeMusicTo(vol));
}

void GameController::MuteMusic(bool val) {
    musicAudioSource->mute = val;
    if (!val && !playingMusic && !loading->object().IsActiveSelf()) PlayAudio(AudioTypes::MainMenu);
}

void GameController::StopMainMenuMusic() {
    if (playingMusic) StartMusicFade(StopAudioMusic());
}

void GameController::ReduceMainMenuMusic(float minValue) {
    if (playingMusic) StartMusicFade(FadeMusicTo(minValue));
}

void GameController::StartMusicFade(Routine fade) {
    musicFade.Stop();
    musicFade = Run(std::move(fade));
}

Routine GameController::FadeMusicTo(float volume) {
    // The exact comparison relies on MoveTowards landing on the target instead of stepping past
    // it.
    while (musicAudioSource->volume != volume) {
        co_await NextFrame();
        musicAudioSource->volume = MoveTowards(musicAudioSource->volume, volume, fadePerSecond * Time::Delta());
    }
}

// A new fade that cuts this one short also skips the stop, so the music plays on and playingMusic
// stays true.
Routine GameController::StopAudioMusic() {
    co_await FadeMusicTo(0);
    musicAudioSource->Stop();
    musicAudioSource->volume = 1;
    playingMusic = false;
}

}  // namespace corvadine
