/*
 * Places the player's marker, the objective and the fuel marker on both maps, and blinks the
 * spotted icon. Each marker pairs a minimap image with a big map one. The two update methods have
 * to be called again and again, because the images are turned a little at a time, the minimap ones
 * are limited to the window anew, and the fuel marker moves to whichever station is nearer.
 */
#include "hud/map/map_points.h"
#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"

namespace corvadine {
namespace {

constexpr Vec3 gasStation1{212.54f, 3.1103f, 310.64f};
constexpr Vec3 gasStation2{-133.81f, 3.1103f, -124.17f};

constexpr float spottedBlinkInterval = 0.15f;
constexpr int spottedBlinkSteps = 14;

Vec2 NearerStation(Vec3 from) {
    // Squared distances order the same way as real ones and save the roots; a tie goes to the
    // second station.
    const bool first = SqrDistance(from, gasStation1) < SqrDistance(from, gasStation2);
    return MapPoints::RelativePosition(first ? gasStation1 : gasStation2);
}

}  // namespace

void MapMarker::SetActive(bool on) {
    active = on;
    miniMap->SetEnabled(on);
    bigMap->SetEnabled(on);
}

void MapMarker::MoveTo(Vec2 mapPoint) {
    // Kept apart from the minimap image, whose own position LimitToMiniMap may change.
    location = mapPoint;
    miniMap->rect().SetAnchoredPosition(mapPoint);
    bigMap->rect().SetAnchoredPosition(mapPoint);
}

void MapUIManager::AddMarker() {
    // One call does both: with no marker it sets one at the pointer, otherwise it removes the
    // marker.
    if (!marker.active) return AddMarker(GetMapPointer());
    marker.SetActive(false);
    markerText->SetText("Add Marker");
}

void MapUIManager::AddMarker(Vec2 mapPoint) {
    marker.MoveTo(mapPoint);
    marker.SetActive(true);
    markerText->SetText("Remove");
}

void MapUIManager::ShowObjective(Vec3 position, Color color) {
    objectiveMarker.MoveTo(MapPoints::RelativePosition(position));
    objectiveMarker.miniMap->SetColor(color);
    objectiveMarker.bigMap->SetColor(color);
    objectiveMarker.SetActive(true);
}

void MapUIManager::HideObjective() {
    objectiveMarker.SetActive(false);
}

void MapUIManager::ShowFuelMarker() {
    fuelMarker.SetActive(true);
}

void MapUIManager::HideFuelMarker() {
    fuelMarker.SetActive(false);
}

void MapUIManager::UpdateMiniMapMarkers() {
    for (const MapMarker* spinning : {&marker, &objectiveMarker}) {
        if (!spinning->active) continue;
        Spin(spinning->miniMap->rect());
        LimitToMiniMap(spinning->miniMap->rect(), spinning->location);
    }
    if (!fuelMarker.active) return;
    KeepUpright(fuelMarker.miniMap->rect());
    LimitToMiniMap(fuelMarker.miniMap->rect(), NearerStation(playerPosition->position()));
}

void MapUIManager::UpdateBigMapMarkers() {
    Spin(marker.bigMap->rect());
    Spin(objectiveMarker.bigMap->rect());
    if (fuelMarker.active) fuelMarker.MoveTo(NearerStation(playerPosition->position()));
}

void MapUIManager::ShowSpottedIcon(Vec3 position) {
    if ((!miniMapActive && !bigMapActive) || inInterior) return;
    spottedIcon->rect().SetAnchoredPosition(MapPoints::RelativePosition(position));
    KeepUpright(spottedIcon->rect());
    // An earlier blink would otherwise go on switching the same image against the new one.
    spottedBlink.Stop();
    spottedBlink = Run(BlinkSpottedIcon());
}

Routine MapUIManager::BlinkSpottedIcon() {
    for (int step = 0; step < spottedBlinkSteps; ++step) {
        // Even steps show the icon and odd ones hide it, so step 13, the last, leaves it hidden;
        // an odd step count would leave it on. The 14 steps take 2.1 seconds.
        spottedIcon->SetEnabled(step % 2 == 0);
        co_await Seconds(spottedBlinkInterval);
    }
}

}  // namespace corvadine
