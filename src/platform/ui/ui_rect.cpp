/*
 * Works out where a rectangle lies on the screen by composing frames from the topmost rectangle
 * down to the one asked for. A frame's axes carry the scale and rotation gathered on the way,
 * while its corners stay in unscaled local units around the pivot. Nothing is cached, so a changed
 * anchor or transform shows in the next call.
 */
#include "platform/ui/ui_rect.h"

#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"

namespace corvadine {
namespace {

float Determinant(const UiFrame& frame) {
    return frame.xAxis.x * frame.yAxis.y - frame.xAxis.y * frame.yAxis.x;
}

const UiRect* ParentRect(const Object& object) {
    return object.Parent() ? object.Parent()->GetInParents<UiRect>() : nullptr;
}

// The origin is the middle of the screen: 1920 pixels at 2 pixels per unit run from -480 to 480.
UiFrame ScreenFrame(float pixelsPerUnit) {
    const Vec2 half = Screen::Size() / 2;
    return {half, {pixelsPerUnit, 0}, {0, pixelsPerUnit}, -half / pixelsPerUnit, half / pixelsPerUnit};
}

}  // namespace

bool UiFrame::IsCollapsed() const {
    return std::abs(Determinant(*this)) < 1e-12f;
}

Vec2 UiFrame::ToLocal(Vec2 pixel) const {
    if (IsCollapsed()) return {};
    const Vec2 offset = pixel - origin;
    // Solves `origin + xAxis * x + yAxis * y = pixel` by Cramer's rule, which is why a determinant
    // near zero has to be turned away first.
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / Determinant(*this);
}

bool UiFrame::Contains(Vec2 pixel) const {
    const Vec2 local = ToLocal(pixel);
    return !IsCollapsed() && local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

// With a centred pivot, offsets of 10 and 110 give a size delta of 100 and an anchored position of
// 60.
void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

Vec2 UiRect::Scale() const {
    return {transform().LocalScale().x, transform().LocalScale().y};
}

void UiRect::SetScale(Vec2 scale) {
    transform().SetLocalScale({scale.x, scale.y, 1});
}

float UiRect::Rotation() const {
    return transform().LocalEulerAngles().z;
}

void UiRect::SetRotation(float degrees) {
    transform().SetLocalEulerAngles({0, 0, degrees});
}

void UiRect::SetScreenPosition(Vec2 pixel) {
    const UiRect* parentRect = ParentRect(object());
    const UiFrame parent = parentRect ? parentRect->Frame() : ScreenFrame(1);
    anchoredPosition = parent.ToLocal(pixel) - AnchorPoint(parent);
}

UiFrame UiRect::Frame() const {
    if (const UiRect* parent = ParentRect(object())) return FrameWithin(parent->Frame());
    // Reached only without a rectangle above, so a root canvas fills the screen whatever its
    // anchors say, while a nested one is placed like any other rectangle.
    if (const Canvas* canvas = object().Get<Canvas>()) return ScreenFrame(canvas->PixelsPerUnit());
    return FrameWithin(ScreenFrame(1));
}

UiFrame UiRect::FrameWithin(const UiFrame& parent) const {
    // In a parent 200 wide, anchors at 0 and 1 with a delta of -20 give a width of 180.
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Vec3 right = transform().LocalRotation() * Vec3::right;
    const Vec2 scale = Scale();
    return {.origin = parent.ToScreen(AnchorPoint(parent) + anchoredPosition),
            .xAxis = (parent.xAxis * right.x + parent.yAxis * right.y) * scale.x,
            .yAxis = (parent.yAxis * right.x - parent.xAxis * right.y) * scale.y,
            .min = -size * pivot,
            .max = size - size * pivot};
}

Vec2 UiRect::AnchorPoint(const UiFrame& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace corvadine
