/*
 * Shared building blocks for the HUD's screens: canvases registered with the city, anchors,
 * plates, dialog answers, shortcuts and hold buttons. Each helper attaches its part to the given
 * parent and returns what the caller still has to fill or wire, except AddShortcut, which returns
 * nothing.
 */
#include "content/screens/hud/hud_kit.h"

#include "content/screens/hud/hud_art.h"
#include "hud/objectives/hold_to_load.h"
#include "platform/render/camera.h"

namespace corvadine::content {

Canvas& AddHudCanvas(const CityScene& city, Under parent, std::string name, PlayerController::CanvasType type,
                     int order) {
    Canvas& canvas = AddCanvas(parent, std::move(name), order);
    canvas.camera = city.controller.UICamera;
    city.SetCanvas(type, canvas);
    return canvas;
}

// The rect has no size, so children are placed around a single point and scaled about it.
UiRect& AddZoom(Under parent, Align corner, Vec2 offset, float scale) {
    UiRect& zoom = AddRect(parent, "Zoom", Place::Around(corner, offset, {}));
    zoom.SetScale(scale);
    return zoom;
}

Image& AddPlate(Under parent, std::string name, const Place& place, Color color) {
    Image& plate = AddPanel(parent, std::move(name), place, color);
    plate.takesTouches = false;
    return plate;
}

Image& AddStarRow(Under parent, std::string name, const Place& place, Color color) {
    return AddImage(parent, std::move(name), place, art::StarRow(), color);
}

ButtonParts AddAnswer(Under panel, int index, int count, std::string caption, Color color) {
    constexpr Vec2 size{134, theme::buttonHeight};
    // Centres the row on the panel: of two answers, index 0 lies half a step left and index 1 half
    // a step right, while a single one gets x = 0.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * (size.x + theme::gap);
    return AddButton(panel, Place::At(Align::Bottom, {x, 12}, size), std::move(caption), color);
}

Label& AddDialogText(Under panel, float fromTop) {
    return AddLabel(panel, "Info", Place::Filling(18, theme::buttonHeight + 18, 18, fromTop + 4), "",
                    {.size = theme::buttonSize, .bold = false});
}

void AddShortcut(Image& face, Key key, std::string name, int rank) {
    face.object().Add<KeyBinding>(key, rank);
    AddKeyCap(face, std::move(name), Align::BottomLeft, {3, 3});
}

HoldToLoad& MakeHoldButton(Image& face, const Place& barPlace) {
    face.takesTouches = true;
    HoldToLoad& hold = face.object().Add<HoldToLoad>();
    hold.holdLoadingBar = AddProgressBar(face, "HoldBar", barPlace, theme::gold);
    hold.holdLoadingBar->SetFill(0);
    // The bar's parent is what gets hidden, so everything else under that parent disappears with
    // the bar.
    hold.holdInfo = hold.holdLoadingBar->object().Parent();
    hold.holdInfo->SetActive(false);
    return hold;
}

}  // namespace corvadine::content
