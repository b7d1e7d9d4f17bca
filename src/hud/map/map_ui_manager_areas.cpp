/*
 * Draws two kinds of circle on the minimap and the big map: the wanted area and the high-risk
 * areas. In single-player the wanted circle starts with no size, and UpdateWantedArea places and
 * sizes it; in multiplayer a routine grows it on the minimap alone. High-risk areas borrow a pair
 * of circles from highRiskAreas, and a pair whose currentArea is null is free for the next one.
 * Pairs start transparent, and UpdateHighRiskAreas then fades them by the player's distance.
 */
#include <algorithm>

#include "core/multiplayer.h"
#include "hud/game_hud.h"
#include "hud/map/map_points.h"
#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"

namespace corvadine {
namespace {

// The multiplayer wanted circle only decorates the minimap: it swells until it covers the window, and follows the
// player from then on. Sides are in map units.
constexpr float wantedGrowthPerSecond = 50;
constexpr float wantedFollowingSide = 200;
constexpr float wantedFinalSide = 300;

/// Indoors there is no picture to place a circle on, so it is blown up to tint the whole window.
constexpr float interiorCircleScale = 10;

void SetSide(Image& circle, float side) {
    circle.rect().SetSizeDelta({side, side});
}

void StartCircle(Image& circle, Color color) {
    circle.SetColor(color);
    SetSide(circle, 0);
    circle.SetEnabled(true);
}

Image& AddCircleUnderAll(const Template& circle, Image& picture) {
    Object& made = Instantiate(circle, &picture.object());
    made.SetSiblingIndex(0);
    return *made.Get<Image>();
}

/// Whole inside the area, and nothing from one radius outside it.
float Visibility(const HighRiskArea& area, Vec3 from) {
    if (area.InArea(from)) return 1;
    // With a size of 100, standing 150 from the centre gives 1 - 0.5 * 0.5 = 0.75, and 200 gives
    // 0. The clamp holds points farther out at 0 instead of letting them go negative.
    return Clamp01(1 - Square((Distance(from, area.position) - area.size) / area.size));
}

}  // namespace

void MapUIManager::ShowWantedArea() {
    Image& small = *miniMapData.wantedArea;
    if (!InMultiplayer()) {
        StartCircle(small, wantedAreaColor);
        StartCircle(*bigMapData.wantedArea, wantedAreaColor);
    } else if (!small.IsEnabled()) {
        // An enabled circle is left alone, so repeated calls neither restart the growth nor throw
        // the circle back to no size.
        StartCircle(small, wantedAreaColor);
        small.rect().SetAnchoredPosition(PlayerMapPoint());
        wantedAreaGrowth = Run(GrowWantedArea());
    }
}

Routine MapUIManager::GrowWantedArea() {
    // At 50 units a second the side passes 200 after about 4 seconds, when following starts, and
    // ends at 300 or just over after about 6.
    for (float side = 0; side < wantedFinalSide; co_await NextFrame()) {
        side += wantedGrowthPerSecond * Time::Delta();
        SetSide(*miniMapData.wantedArea, side);
    }
}

void MapUIManager::FollowWithWantedArea() {
    const Multiplayer* rules = Multiplayer::Instance();
    if (!InMultiplayer() || !rules || rules->PlayerWantedTime() <= 0) return;
    UiRect& circle = miniMapData.wantedArea->rect();
    if (circle.SizeDelta().x > wantedFollowingSide) circle.SetAnchoredPosition(PlayerMapPoint());
}

void MapUIManager::UpdateWantedArea(Vec3 position, float radius) {
    if (!miniMapActive && !bigMapActive) return;
    // Just one map is written, the minimap if both are active.
    Image& circle = *(miniMapActive ? miniMapData : bigMapData).wantedArea;
    circle.rect().SetAnchoredPosition(MapPoints::RelativePosition(position));
    SetSide(circle, radius * MapPoints::sizeOffset);
}

void MapUIManager::HideWantedArea() {
    // Stopped first, or the routine would go on resizing a circle that is already hidden.
    wantedAreaGrowth.Stop();
    miniMapData.wantedArea->SetEnabled(false);
    bigMapData.wantedArea->SetEnabled(false);
}

void MapUIManager::ShowHighRiskArea(HighRiskArea& area) {
    // An area already shown keeps its pair; without this test a second call would take another
    // pair for it.
    if (std::exchange(area.active, true)) return;
    HighRiskAreaMapInfo& circles = FreeHighRiskCircles();
    // Kept as a pointer, so the area must live at least until HideHighRiskArea.
    circles.currentArea = &area;
    for (Image* circle : {circles.bigMapImage.get(), circles.miniMapImage.get()}) {
        StartCircle(*circle, Color::clear);
        circle->rect().SetAnchoredPosition(MapPoints::RelativePosition(area.position));
    }
    SizeHighRiskCircles(circles);
}

void MapUIManager::HideHighRiskArea(HighRiskArea& area) {
    area.active = false;
    const auto circles = std::ranges::find(highRiskAreas, &area, &HighRiskAreaMapInfo::currentArea);
    if (circles == highRiskAreas.end()) return;
    circles->bigMapImage->SetEnabled(false);
    circles->miniMapImage->SetEnabled(false);
    circles->currentArea = nullptr;
}

void MapUIManager::UpdateHighRiskAreas(bool updateBigMap) {
    for (const HighRiskAreaMapInfo& circles : highRiskAreas) {
        if (!circles.currentArea) continue;
        const float visibility = Visibility(*circles.currentArea, playerPosition->position());
        // Visibility scales the colour's own alpha: 0.4 at a visibility of 0.75 gives 0.3.
        const Color color = highRiskAreaColor.WithAlpha(highRiskAreaColor.a * visibility);
        circles.miniMapImage->SetColor(color);
        if (updateBigMap) circles.bigMapImage->SetColor(color);
    }
}

MapUIManager::HighRiskAreaMapInfo& MapUIManager::FreeHighRiskCircles() {
    for (HighRiskAreaMapInfo& circles : highRiskAreas) {
        if (!circles.currentArea) return circles;
    }
    return highRiskAreas.emplace_back(AddCircleUnderAll(highRiskAreaPrefab, *bigMapImage),
                                      AddCircleUnderAll(highRiskAreaPrefab, *miniMapImage));
}

// Uses inInterior and sizeOffset as they are at the call, so a change to either shows only after
// another one.
void MapUIManager::SizeHighRiskCircles(const HighRiskAreaMapInfo& circles) const {
    if (!circles.currentArea) return;
    const float side = circles.currentArea->size * MapPoints::sizeOffset;
    SetSide(*circles.bigMapImage, side);
    SetSide(*circles.miniMapImage, inInterior ? side * interiorCircleScale : side);
}

// Counts only the inside of an area; the faded fringe that Visibility allows for does not qualify.
bool MapUIManager::InHighRiskArea() const {
    return std::ranges::any_of(highRiskAreas, [&](const HighRiskAreaMapInfo& circles) {
        return circles.currentArea && circles.currentArea->InArea(playerPosition->position());
    });
}

}  // namespace corvadine
