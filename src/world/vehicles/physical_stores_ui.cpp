/*
 * Shares one floating button between the stores. A store claims it with ShowFuelCanister, feeds it
 * a position while the player stays, and frees it with HideFuelCanister. LateUpdate projects that
 * position onto the canvas and shows either the button or the confirmation there.
 */
#include "world/vehicles/physical_stores_ui.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "hud/map/map_ui_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace corvadine {

void PhysicalStoresUI::ShowFuelCanister(Object& store) {
    if (waiter) return;
    waiter = store;
    // Drops a confirmation left from an earlier visit, which would otherwise cover the button.
    confirmation = 0;

    const GameManager& game = *GameManager::Instance();
    const bool free = game.playerTeam == GameManager::Cop;
    fuelCanisterPriceText->SetText(free ? "FREE" : "$100");
    fuelCanisterPriceText->SetColor(free ? game.robberGreen : game.robberRed);
    canvas->SetEnabled(true);
}

void PhysicalStoresUI::HideFuelCanister() {
    waiter = nullptr;
    canvas->SetEnabled(false);
}

void PhysicalStoresUI::UpdateFuelCanisterPosition(Vec3 location) {
    goods = location;
    // The offer hides and returns with the minimap, without the store losing its claim.
    canvas->SetEnabled(MapUIManager::Instance()->MiniMapActive());
}

void PhysicalStoresUI::ShowConfirmation(std::string text, float seconds) {
    confirmationText->SetText(std::move(text));
    confirmation = seconds;
}

void PhysicalStoresUI::FuelCanisterButtonPressed() {
    if (waiter) waiter->Send(Msg::OnBuyPressed);
}

void PhysicalStoresUI::Validate(Wiring& wiring) const {
    wiring.Require(canvas, "canvas");
    wiring.Require(uiCamera, "uiCamera");
    wiring.Require(fuelCanisterButton, "fuelCanisterButton");
    wiring.Require(fuelCanisterPriceText, "fuelCanisterPriceText");
    wiring.Require(confirmationText, "confirmationText");
}

// Placed every frame and not every step, or the button would shiver as the view turns.
void PhysicalStoresUI::LateUpdate() {
    const Vec3 seen = uiCamera->WorldToViewport(goods);
    // A point behind the camera has no positive depth and would still project to some place on the
    // canvas.
    const bool inView = waiter && canvas->IsEnabled() && seen.z > 0;
    const bool confirming = confirmation > 0;
    fuelCanisterButton->SetActive(inView && !confirming);
    confirmationText->object().SetActive(inView && confirming);
    if (!inView) return;

    Object& shown = confirming ? confirmationText->object() : *fuelCanisterButton;
    // Viewport coordinates run from 0 to 1 and the offset counts from the middle: 0.75 across a
    // canvas 800 wide gives 200.
    shown.Get<UiRect>()->SetAnchoredPosition((seen.XY() - Vec2{0.5f, 0.5f}) * canvas->rect().Size());
    // Runs down only while in view, so time spent looking away does not use it up.
    if (confirming) confirmation -= Time::Delta();
}

}  // namespace corvadine
