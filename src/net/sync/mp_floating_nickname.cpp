/*
 * Places a remote player's tag on the canvas and decides in each frame whether it shows.
 * UpdatePosition checks range first, then the two sight tests, whose results are remembered and
 * refreshed on separate frames of a sixteen-frame cycle or when the player has just come into
 * view. The setters store state or change a bar, and both animations advance solely while the tag
 * is shown.
 */
#include "net/sync/mp_floating_nickname.h"

#include "core/layers.h"
#include "online/social/multiplayer_ui.h"
#include "platform/physics/casts.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

// Squared metres.
constexpr float drawDistance = 2000;
// Squared like drawDistance: 100 m, against about 45 m for the others.
constexpr float helicopterDrawDistance = 10000;
/// Within this a player can be behind the camera although part of him is in view.
constexpr float armsLength = 3;

constexpr float metresAboveAnchor = 0.33f;

/// The two sight tests take turns in a cycle of frames.
constexpr int checkCycle = 16;
constexpr int inSightFrame = 0;
constexpr int inFrontFrame = 10;

// A seated player is surrounded by his vehicle's colliders, so those layers must not block the
// line to him.
constexpr LayerMask searchLayersInVehicle = MaskOf(Layer::Default, Layer::Terrain);
constexpr LayerMask searchLayers =
    searchLayersInVehicle | MaskOf(Layer::VehicleCollider, Layer::InteriorCollider, Layer::IgnoreExplosionRaycast);

}  // namespace

void MPFloatingNickname::UpdateName(std::string name) {
    playerName = std::move(name);
    ShowLabel();
}

void MPFloatingNickname::SetNameColor(Color color) {
    playerColor = color;
    ShowLabel();
}

void MPFloatingNickname::UpdateHealth(float value) {
    health->SetFill(Clamp01(value / 100));
}

void MPFloatingNickname::UpdateArmour(float value) {
    armour->SetFill(Clamp01(value / 100));
}

void MPFloatingNickname::SetDrugged(bool on) {
    isDrugged = on;
    drugsDirection = 1;
    // DrugsAnimation leaves the bar at whatever red it had reached, so switching off has to
    // restore the normal colour.
    if (!on) health->SetColor(healthColor);
}

void MPFloatingNickname::UpdatePosition(bool visible, const Anchor& anchor) {
    if (!MultiplayerUI::Instance()->IsVisible()) return SetActive(false);
    extraCheck = (extraCheck + 1) % checkCycle;

    const float sqrDistance = SqrDistance(PlayerPosition::Instance()->position(), anchor.position);
    const bool inRange = sqrDistance < (anchor.increasedDrawDistance ? helicopterDrawDistance : drawDistance);
    const bool shown = visible && inRange && PassesSightTests(anchor, sqrDistance);
    // Stored only after the tests, which need the previous value to notice that the player has
    // just come into view.
    lastVisible = visible;
    SetActive(shown);
    if (!shown) return;

    const Vec2 viewport = uiCamera->WorldToViewport(anchor.position + anchor.offset * metresAboveAnchor).XY();
    // The viewport runs from 0 to 1, so 0.75 across a canvas 1920 wide lands 480 right of its
    // centre.
    myRect->SetAnchoredPosition((viewport - Vec2{0.5f, 0.5f}) * canvasRect->Size());
    ReviveAnimation();
    DrugsAnimation();
}

void MPFloatingNickname::Validate(Wiring& wiring) const {
    wiring.Require(myRect, "myRect");
    wiring.Require(nicknameText, "nicknameText");
    wiring.Require(health, "health");
    wiring.Require(armour, "armour");
}

bool MPFloatingNickname::PassesSightTests(const Anchor& anchor, float sqrDistance) {
    const Vec3 eye = uiCamera->position();
    if (extraCheck == inFrontFrame || !lastVisible) {
        const bool isBehind = Dot(anchor.position - eye, uiCamera->transform().Forward()) < 0;
        // Only the cycle's own frame can fail this, so a player who has just come into view counts
        // as in front until then. The limit is squared, about 1.7 m.
        inFront = !(extraCheck == inFrontFrame && sqrDistance < armsLength && isBehind);
        if (!inFront) return false;
    }
    if (extraCheck == inSightFrame || !lastVisible) {
        inSight = !CastLine(eye, anchor.position, anchor.inVehicle ? searchLayersInVehicle : searchLayers);
    }
    return inFront && inSight;
}

void MPFloatingNickname::ShowLabel() {
    nicknameText->SetText(callingForHelp ? "!!! HELP REVIVE !!!" : Literal(playerName));
    nicknameText->SetColor(callingForHelp ? Color::white : playerColor);
}

void MPFloatingNickname::ReviveAnimation() {
    constexpr float flipSeconds = 1;
    reviveAnimTime = waitingRevive ? reviveAnimTime + Time::Delta() : 0;
    // While he waits, the label flips after each full second; afterwards it flips back once, if
    // the help text is still up.
    if (waitingRevive ? reviveAnimTime <= flipSeconds : !callingForHelp) return;
    reviveAnimTime = 0;
    callingForHelp = !callingForHelp;
    ShowLabel();
}

void MPFloatingNickname::DrugsAnimation() {
    constexpr float redPerSecond = 1.3f;
    constexpr float darkestRed = 120.0f / 255;
    if (!isDrugged) return;
    const float red = health->GetColor().r + drugsDirection * redPerSecond * Time::Delta();
    health->SetColor({red, 0, 0});
    // Setting the sign, not negating it, keeps a value still past its limit from turning round
    // again.
    if (red >= 1) drugsDirection = -1;
    if (red <= darkestRed) drugsDirection = 1;
}

}  // namespace corvadine
