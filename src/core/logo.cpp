/*
 * Plays the logo once, from dark through a fade in and out, and then loads the GameController
 * scene.
 */
#include "core/logo.h"

#include "core/scene_names.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

constexpr float darkSeconds = 0.3f;
constexpr float shownSeconds = 1;
constexpr float fadePerSecond = 150.f / 255;

}  // namespace

Routine Logo::Play() {
    logo->SetColor(Color::red.WithAlpha(0));
    // Measured on the game clock and not from this call, so a slow start isn't made longer.
    co_await Until([] { return Time::Now() > darkSeconds; });
    co_await FadeTo(1);
    co_await Seconds(shownSeconds);
    co_await FadeTo(0);
    Scenes::Load(SceneName::GameController);
}

// A full fade takes 1.7 seconds. MoveTowards stops exactly on its target, which lets the loop
// compare floats for equality.
Routine Logo::FadeTo(float alpha) {
    while (logo->Alpha() != alpha) {
        co_await NextFrame();
        logo->SetAlpha(MoveTowards(logo->Alpha(), alpha, fadePerSecond * Time::Delta()));
    }
}

}  // namespace corvadine
