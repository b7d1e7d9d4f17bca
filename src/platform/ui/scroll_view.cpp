/*
 * Slides the content under a finger or the wheel, and lets it glide on after a flick. Drags move
 * it at once and add up their distance, from which the frame update estimates a speed; after the
 * release that speed dies away. Every move is clamped against the content's present corners, and
 * the update slides even by zero, so content that was resized or placed from code is brought back
 * within its limits.
 */
#include "platform/ui/scroll_view.h"

#include <utility>

namespace corvadine {
namespace {

constexpr float unitsPerNotch = 48;
/// Per second: how fast the glide speed follows the finger, and how fast it dies away.
constexpr float followRate = 20;
constexpr float frictionRate = 4;

struct Span {
    float min, max;
};

/// The part of `distance` that the content may move. Content that is too short to scroll rests on its pivot's side.
float Allowed(float distance, Span content, Span view, float pivot) {
    const float spare = (view.max - view.min) - (content.max - content.min);
    // With a view from 0 to 100, content from 20 to 60 and a pivot of 1, this is 0 + 60 - 20 = 40,
    // which puts the content at 60 to 100.
    if (spare > 0) return view.min + spare * pivot - content.min;
    return Clamp(distance, view.max - content.max, view.min - content.min);
}

/// The content's corners in the view's local space.
std::pair<Vec2, Vec2> CornersIn(const UiFrame& view, const UiRect& content) {
    const UiFrame frame = content.FrameWithin({.min = view.min, .max = view.max});
    return {frame.ToScreen(frame.min), frame.ToScreen(frame.max)};
}

}  // namespace

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    // A frame without duration would divide by zero.
    if (dragging && seconds > 0) velocity = Lerp(velocity, draggedThisFrame / seconds, followRate * seconds);
    if (!dragging) velocity *= std::exp(-frictionRate * seconds);
    draggedThisFrame = {};
    // OnDrag has already moved the content, so adding the speed here would count the finger twice.
    Slide(dragging ? Vec2{} : velocity * seconds);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const UiFrame view = rect().Frame();
    // Converting both ends and subtracting cancels the view's offset but keeps its scale.
    const Vec2 distance = view.ToLocal(pointer.position) - view.ToLocal(pointer.position - pointer.delta);
    dragging = true;
    draggedThisFrame += distance;
    Slide(distance);
}

bool ScrollView::OnWheel(float notches) {
    velocity = {};
    Slide(vertical ? Vec2{0, -notches * unitsPerNotch} : Vec2{notches * unitsPerNotch, 0});
    return horizontal || vertical;
}

void ScrollView::Slide(Vec2 distance) {
    const UiFrame view = rect().Frame();
    const auto [min, max] = CornersIn(view, *content);
    const Vec2 pivot = content->Pivot();
    const Vec2 move{horizontal ? Allowed(distance.x, {min.x, max.x}, {view.min.x, view.max.x}, pivot.x) : 0,
                    vertical ? Allowed(distance.y, {min.y, max.y}, {view.min.y, view.max.y}, pivot.y) : 0};
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    if (thumb) ShowThumb(view);
}

void ScrollView::ShowThumb(const UiFrame& view) {
    const auto [min, max] = CornersIn(view, *content);
    thumb->object().SetActive(max.y - min.y > view.Size().y + 1);
    // Content from -300 to 100 in a view from -100 to 100 gives anchors of 0.5 and 1: the upper
    // half shows.
    thumb->SetAnchors({thumb->AnchorMin().x, InverseLerp(min.y, max.y, view.min.y)},
                      {thumb->AnchorMax().x, InverseLerp(min.y, max.y, view.max.y)});
}

}  // namespace corvadine
