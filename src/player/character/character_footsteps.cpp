/*
 * Plays footstep sounds at a pace set by the animation number, however often it is called. The
 * first call only makes the positional source; later ones compare the time since lastStep with the
 * interval.
 */
#include "player/character/character_footsteps.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "player/character/movement_type.h"

namespace corvadine {
namespace {

// Seconds.
constexpr float runningStepInterval = 0.3f;
constexpr float joggingStepInterval = 0.4f;
constexpr float standstill = 3;

// Metres.
constexpr float loudWithin = 1;
constexpr float heardWithin = 30;

constexpr float volume = 0.4f;

}  // namespace

void CharacterFootsteps::Validate(Wiring& wiring) const {
    wiring.RequireAtLeast(footsteps, 1, "footsteps");
    wiring.Require(object().Get<AudioSource>(), "an AudioSource");
}

void CharacterFootsteps::PlayFootsteps(int animation) {
    if (!source) {
        source = object().Get<AudioSource>()->Positional(loudWithin, heardWithin);
        source->volume = volume;
        return;
    }
    // After more than 3 seconds of silence the clock starts afresh, so the first step sounds one
    // interval after he sets off, not at once.
    if (Time::Now() - lastStep > standstill) lastStep = Time::Now();

    const bool running = animation == static_cast<int>(MovementType::running);
    // Any number other than running gets the jogging interval.
    if (Time::Now() - lastStep <= (running ? runningStepInterval : joggingStepInterval)) return;
    lastStep = Time::Now();
    source->PlayOneShot(Random("sound").Pick(footsteps));
}

}  // namespace corvadine
