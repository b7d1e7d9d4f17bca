/*
 * Lays the look of a camera picture over a widget: dark lines across it, brackets in its corners
 * and a red REC. AddSecurityOverlay gathers them under one rect that fills the parent, and gives
 * the lines and the text to the SecurityCameraAnimation it returns.
 */
#include "content/sites/security_overlay.h"

#include "content/kit/texture_builder.h"
#include "content/kit/widgets.h"
#include "jobs/framework/security_camera_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace corvadine::content {

namespace {

SpritePtr ScanLines() {
    constexpr int size = 512;
    return MakeSprite(PaintTexture(size, [](TextureBuilder& texture) {
        // at.y * size is the row. Of every four rows the first two are darkened and the others
        // stay clear: row 5 is dark (5 % 4 = 1), row 6 is not.
        texture.Each(
            [](Vec2 at, Color) { return Color::black.WithAlpha(static_cast<int>(at.y * size) % 4 < 2 ? 0.16f : 0); });
    }));
}

/// The four corners of the viewfinder.
void AddBrackets(UiRect& overlay) {
    constexpr float margin = 18, length = 40, stroke = 2.5f;
    const struct {
        Align corner;
        // Signs that turn the margin towards the middle; y grows upwards, so it is negative at the
        // top.
        Vec2 inwards;
    } corners[] = {{Align::TopLeft, {1, -1}},
                   {Align::TopRight, {-1, -1}},
                   {Align::BottomLeft, {1, 1}},
                   {Align::BottomRight, {-1, 1}}};
    for (const auto& [corner, inwards] : corners) {
        for (const Vec2 size : {Vec2{length, stroke}, Vec2{stroke, length}}) {
            AddImage(overlay, "Bracket", Place::At(corner, inwards * margin, size), nullptr, theme::text);
        }
    }
}

}  // namespace

SecurityCameraAnimation& AddSecurityOverlay(Object& parent) {
    UiRect& overlay = AddRect(parent, "SecurityCamera", Place::Filling());
    SecurityCameraAnimation& animation = overlay.object().Add<SecurityCameraAnimation>();
    animation.scanLines = AddImage(overlay, "ScanLines", Place::Filling(), ScanLines()).object().Get<UiRect>();
    AddBrackets(overlay);
    animation.recText = AddOutlinedLabel(overlay, "Recording", Place::At(Align::TopLeft, {28, -28}, {64, 26}), "REC",
                                         {.size = theme::titleSize}, Color::red);
    return animation;
}

}  // namespace corvadine::content
