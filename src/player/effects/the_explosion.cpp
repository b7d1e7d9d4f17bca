/*
 * Plays the blast and, in single-player, takes the player's damage from his distance. The sound
 * setting silences the audio but changes neither the particles nor the damage.
 */
#include "player/effects/the_explosion.h"

#include "core/game_manager.h"
#include "core/mode.h"
#include "core/profile/sound_setting.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "player/character/character_info.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

// Metres.
constexpr float deadlyWithin = 5;
constexpr float harmfulWithin = 15;
constexpr float storeyHeight = 4;

constexpr float deadlyDamage = 200;
/// Further out the damage is this over the distance.
constexpr float damageMetres = 400;

}  // namespace

void TheExplosion::Validate(Wiring& wiring) const {
    wiring.Require(particles, "particles");
    wiring.Require(audioSource, "audioSource");
}

void TheExplosion::OnCreate() {
    particles->Stop();
}

void TheExplosion::Explode() {
    particles->Play();
    if (SoundIsOn()) audioSource->Play();
    if (!InSingleplayer()) return;

    const GameManager& manager = *GameManager::Instance();
    const Vec3 toPlayer = manager.playerPosition->position() - position();
    const float distance = Length(toPlayer);
    // Height counts twice: within the distance, and alone, so a player 4 metres above or below is
    // spared even when close.
    if (distance >= harmfulWithin || std::abs(toPlayer.y) >= storeyHeight) return;
    // At 4 metres the damage is 200; at 5 it falls to 400 / 5 = 80, and at 10 to 40.
    manager.playerCharacterInfo->GiveDamage(distance < deadlyWithin ? deadlyDamage : damageMetres / distance, nullptr,
                                            false);
}

}  // namespace corvadine
