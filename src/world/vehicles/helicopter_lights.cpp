/*
 * Switches the lens flare on and off by a timer that counts steps, and sets its brightness at each
 * switch from the player's distance.
 */
#include "world/vehicles/helicopter_lights.h"

#include "platform/render/lens_flare.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

constexpr float nearBrightness = 1.2f;
constexpr float farBrightness = 0.2f;
constexpr float farMetres = 100;

}  // namespace

void HelicopterLights::Start() {
    originalColor = lensFlare->color;
}

void HelicopterLights::StepUpdate() {
    currentTime += Time::step;
    const bool lit = lensFlare->IsEnabled();
    if (currentTime < (lit ? lightsOnTime : lightsOffTime)) return;

    currentTime = 0;
    lensFlare->SetEnabled(!lit);
    const float remoteness = SqrDistance(position(), PlayerPosition::Instance()->position()) / Square(farMetres);
    // Scales the colour kept by Start, so the dimming never builds up. At 50 metres the remoteness
    // is 0.25 and the brightness 0.95.
    lensFlare->color = originalColor * Lerp(nearBrightness, farBrightness, remoteness);
}

}  // namespace corvadine
