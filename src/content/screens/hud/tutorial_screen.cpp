#include "content/screens/hud/hud_art.h"
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/hud_screens.h"
#include "hud/objectives/tutorial.h"

namespace corvadine::content {
namespace {

UiRect& AddFinger(Under parent, float side) {
    static const SpritePtr finger = art::Sticker(PictogramOf(Icon::Hand), theme::gold);
    return AddImage(parent, "Finger", Place::Centered({side, side}), finger).rect();
}

/// A hint that the tutorial moves onto its target. The finger points up at it from below.
void AddPointingHint(Canvas& canvas, std::string name, Ref<UiRect>& hint, Ref<UiRect>& finger) {
    hint = Inactive(AddRect(canvas, std::move(name), Place::Centered({})));
    finger = AddFinger(AddZoom(*hint, Align::Center, {4, -34}, 1), 40);
}

}  // namespace

Object& BuildTutorial() {
    Canvas& canvas = AddCanvas(nullptr, "Tutorial", hudOrder::tutorial);
    Tutorial& tutorial = canvas.object().Add<Tutorial>();

    // The finger rests on the minimap's right edge, where it hides none of the buttons beside the minimap.
    UiRect& onMiniMap = Inactive(AddZoom(canvas, Align::TopLeft, {-20, 15}, 1.4f));
    onMiniMap.object().SetName("MiniMapHint");
    tutorial.minimapTouchTutorial = onMiniMap;
    tutorial.minimapTouchIcon = AddFinger(onMiniMap, 30);
    tutorial.minimapTouchIcon->SetRotation(90);

    AddPointingHint(canvas, "JobHint", tutorial.bigMapTouchTutorial, tutorial.bigMapTouchIcon);
    AddPointingHint(canvas, "ShopHint", tutorial.shopTouchTutorial, tutorial.shopTouchIcon);
    return canvas.object();
}

}  // namespace corvadine::content
