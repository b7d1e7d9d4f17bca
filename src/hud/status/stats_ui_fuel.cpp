/*
 * Draws the fuel gauge from successive readings, and finds out by comparing each with the last
 * whether the car is being refuelled. Low fuel also puts the fuel marker on the map. The bar
 * blinks by calls, while the background pulses in a routine.
 */
#include "hud/map/map_ui_manager.h"
#include "hud/status/stats_ui.h"
#include "hud/widget_effects.h"

namespace corvadine {
namespace {

constexpr float fullTank = 100;
constexpr float lowFuel = 20;
constexpr Vec2 fullBarSize{66, 9};
constexpr float fullBarCentre = 59;
constexpr float barAlpha = 80.f / 255;

constexpr Color restingBackground = Color::Bytes(255, 255, 255, 160);
constexpr Color refuelingBackground = Color::Bytes(0, 153, 0, 160);
constexpr float pulseStrokeSeconds = 0.5f;
/// The pulse ends by itself this long after the fuel last rose.
constexpr float pulseLingerSeconds = 1;

}  // namespace

void StatsUI::ShowCarFuel() {
    if (IsShown(*carFuelBgImage)) return;
    SetShown(*carFuelBgImage, true);
    lastFuel = 0;
}

void StatsUI::HideCarFuel() {
    SetShown(*carFuelBgImage, false);
    lastFuel = 0;
    MapUIManager::Instance()->HideFuelMarker();
    StopRefuelingAnim();
}

void StatsUI::UpdateCarFuel(float fuel) {
    const float width = fullBarSize.x * fuel / fullTank;
    carFuelValImage->rect().SetSizeDelta({width, fullBarSize.y});
    // Moving the centre keeps the left edge in place: at 50 fuel the bar is 33 wide and centred on
    // 42.5, so it starts at 26, just as a full one does.
    carFuelValImage->rect().SetAnchoredPosition({fullBarCentre - (fullBarSize.x - width) / 2, 0});

    const bool low = fuel <= lowFuel;
    if (low) {
        MapUIManager::Instance()->ShowFuelMarker();
    } else {
        MapUIManager::Instance()->HideFuelMarker();
    }

    if (lastFuel != 0 && fuel > lastFuel) {
        // Each rise extends the pulse, and a new routine starts only when none is running.
        lastFuelRise = Time::Now();
        if (!refuelingAnimTimer) refuelingAnimTimer = Run(RefuelingAnimation());
    }
    lastFuel = fuel;
    // While fuel is low the flag flips on each call, hiding and showing the bar. A refuelling
    // pulse forces it to false, so the bar stays visible, and the pulse must therefore be started
    // above this line.
    lowFuelAnim = low && !lowFuelAnim && !refuelingAnimTimer;
    carFuelValImage->SetColor((low ? Color::red : Color::green).WithAlpha(lowFuelAnim ? 0 : barAlpha));
}

void StatsUI::StopRefuelingAnim() {
    refuelingAnimTimer.Stop();
    carFuelBgImage->SetColor(restingBackground);
}

Routine StatsUI::RefuelingAnimation() {
    for (float time = 0; Time::Now() - lastFuelRise <= pulseLingerSeconds; time += Time::Delta()) {
        // The background reaches green after half a second and is back at rest after a whole one.
        carFuelBgImage->SetColor(Lerp(restingBackground, refuelingBackground, PingPong(time / pulseStrokeSeconds, 1)));
        co_await NextFrame();
    }
    StopRefuelingAnim();
}

}  // namespace corvadine
