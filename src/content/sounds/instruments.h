#pragma once

#include "content/kit/sound_builder.h"

/// The band that plays the menu music and the fanfares. Keys are MIDI numbers, and notes ring on past `seconds`.
namespace corvadine::content::instrument {

Wave Kick();
Wave Snare();
Wave HiHat(float seconds);
Wave Cymbal();

Wave Bass(float key, float seconds);
Wave ElectricPiano(float key, float seconds);
Wave Vibraphone(float key, float seconds);
Wave Brass(float key, float seconds);

}  // namespace corvadine::content::instrument
