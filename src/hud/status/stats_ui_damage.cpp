/*
 * Runs the full-screen effects of being hurt or stunned, and the indicators that point at
 * shooters. Blood and indicators share FadeOut, while the electric flicker and the blinding glare
 * have routines of their own. Each effect stops its earlier run before it starts again, so two
 * routines do not fight over one image. An indicator belongs to a shooter from the shot until its
 * fade ends and frees the slot.
 */
#include "core/game_controller.h"
#include "hud/game_hud.h"
#include "hud/status/stats_ui.h"
#include "hud/widget_effects.h"
#include "online/social/multiplayer_ui.h"
#include "platform/math/random.h"
#include "platform/ui/canvas.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "world/vehicles/car_camera_look.h"

namespace corvadine {
namespace {

constexpr float bloodFadeSeconds = 2;
constexpr float shotFadeSeconds = 1;

constexpr int firstFlickerFrames = 5;
constexpr int fewestFlickerFrames = 2;
constexpr int mostFlickerFrames = 9;

/// A stun is all white until this much of it is left.
constexpr float blindFadeSeconds = 3;
constexpr float quietestBlindSound = 0.1f;

/// Shows an image in a colour, and fades it away in physics steps.
Routine FadeOut(Ref<Image> image, Color color, float seconds) {
    SetShown(*image, true);
    // With 2 seconds alpha loses half of its strength per second of physics time, and with 1
    // second all of it.
    for (float alpha = 1; alpha > 0; alpha -= Time::step / seconds) {
        image->SetColor(color.WithAlpha(alpha));
        co_await NextStep();
    }
    SetShown(*image, false);
}

}  // namespace

void StatsUI::ShowBloodScreen() {
    bloodScreenTimer.Stop();
    bloodScreenTimer = Run(FadeOut(bloodScreen, Color::white, bloodFadeSeconds));
}

bool StatsUI::BloodScreen() const {
    return IsShown(*bloodScreen);
}

void StatsUI::ShowShootingDirection(const Object* enemy, int id, bool hit) {
    if (!enemy) return;
    const int slot = ChooseShotIndicator(id);
    ShotIndicator& indicator = shotIndicators[slot];
    // A miss does not replace a hit that is still fading, so the red mark keeps its direction and
    // its remaining time.
    if (indicator.hit && !hit) return;

    // The angle is measured about the vertical axis from where the player looks, which in a
    // vehicle is the car camera and not the body.
    const Transform& view =
        playerPosition->InVehicle() ? playerController->CarCamera->Camera->transform() : playerPosition->transform();
    shotsDirImages[slot]->rect().SetRotation(
        SignedAngle(enemy->position() - view.Position(), view.Forward(), Vec3::up));
    // The old fade must stop first, because at its end it would clear the slot under the new
    // shooter. The new one starts last, because it takes its colour from the hit flag.
    indicator.fade.Stop();
    indicator.shooterId = id;
    indicator.hit = hit;
    indicator.fade = Run(FadeShotDirection(slot));
}

int StatsUI::ChooseShotIndicator(int id) {
    for (int slot = 0; slot < shotIndicatorCount; ++slot) {
        const int shown = shotIndicators[slot].shooterId;
        // Takes the first slot that is free or already shows this shooter.
        if (shown != id && shown != 0) continue;
        if (slot == 0) lastShot = 0;
        return slot;
    }
    // With all five busy, newcomers take over slots in turn: if lastShot is 3, this returns 3 and
    // leaves 4, and after 4 comes 0.
    return std::exchange(lastShot, (lastShot + 1) % shotIndicatorCount);
}

Routine StatsUI::FadeShotDirection(int slot) {
    co_await FadeOut(shotsDirImages[slot], shotIndicators[slot].hit ? Color::red : Color::white, shotFadeSeconds);
    shotIndicators[slot] = {};
}

void StatsUI::ShowElectricScreen() {
    electricScreenAnimation.Stop();
    electricScreenAnimation = Run(ElectricScreenAnimation());
}

void StatsUI::HideElectricScreen() {
    // The flicker loops without an end of its own, so it lasts until it is stopped here.
    electricScreenAnimation.Stop();
    SetShown(*electricScreen, false);
}

Routine StatsUI::ElectricScreenAnimation() {
    SetShown(*electricScreen, true);
    int frames = firstFlickerFrames;
    for (bool rising = true;; rising = !rising) {
        for (int frame = 0; frame < frames; ++frame) {
            // A rise of 5 frames gives 0, 0.2, 0.4, 0.6 and 0.8, and the next fall starts from 1.
            // Each later stroke gets a random length of 2 to 9 frames.
            const float share = static_cast<float>(frame) / static_cast<float>(frames);
            electricScreen->SetColor(Color::white.WithAlpha(rising ? share : 1 - share));
            co_await NextFrame();
        }
        frames = Random("hud").Range(fewestFlickerFrames, mostFlickerFrames + 1);
    }
}

void StatsUI::ShowBlindScreen(float seconds) {
    blindScreenTimer.Stop();
    blindScreenTimer = Run(BlindScreenTimer(seconds));
    // The sound scales with the stun: 1.5 seconds gives 0.5, 3 or more give 1, and very short
    // stuns still get 0.1.
    GameController::Instance()->PlayAudio(GameController::AudioTypes::BlindSound,
                                          Clamp(seconds / blindFadeSeconds, quietestBlindSound, 1));
}

void StatsUI::HideBlindScreen() {
    blindScreenTimer.Stop();
    SetBlindness(0);
}

Routine StatsUI::BlindScreenTimer(float seconds) {
    for (; seconds > 0; seconds -= Time::Delta()) {
        SetBlindness(Clamp01(seconds / blindFadeSeconds));
        co_await NextFrame();
    }
    SetBlindness(0);
}

// An alpha of 0 undoes everything, as it hides the glare and brings the name tags back, so both
// ways of ending a stun finish here.
void StatsUI::SetBlindness(float alpha) {
    SetShown(*blindScreen, alpha > 0);
    blindScreen->SetColor(Color::white.WithAlpha(alpha));
    // Name tags would give players away through the glare.
    if (InMultiplayer()) MultiplayerUI::Instance()->myCanvasGroup->alpha = 1 - alpha;
}

}  // namespace corvadine
