/*
 * Turns layout wishes into the anchors, pivot, position and size that a UiRect takes. The makers
 * only fill in a Place, and ApplyTo hands its values to the widget. Where the anchors span the
 * parent, the size is a difference from the spanned length, so margins make it negative.
 */
#include "content/kit/place.h"

#include "platform/ui/ui_rect.h"

namespace corvadine::content {
namespace {

constexpr Vec2 middle{0.5f, 0.5f};

// Relies on Align counting three to a row from the top left: cell 5 is column 2 of row 1 and gives
// (1, 0.5), the middle of the right side.
Vec2 ShareOf(Align corner) {
    const int cell = static_cast<int>(corner);
    const int column = cell % 3, row = cell / 3;
    return Vec2(column, 2 - row) / 2;
}

}  // namespace

Place Place::At(Align corner, Vec2 offset, Vec2 size) {
    return {ShareOf(corner), ShareOf(corner), ShareOf(corner), offset, size};
}

Place Place::Around(Align corner, Vec2 offset, Vec2 size) {
    return {ShareOf(corner), ShareOf(corner), middle, offset, size};
}

Place Place::Filling(float left, float bottom, float right, float top) {
    // With 10 on the left and 4 on the right, the widget is 14 narrower than its parent and its
    // centre moves 3 to the right.
    return {{0, 0}, {1, 1}, middle, Vec2{left - right, bottom - top} / 2, {-left - right, -bottom - top}};
}

Place Place::TopBand(float fromEdge, float height, float margin) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -fromEdge}, {-2 * margin, height}};
}

Place Place::BottomBand(float fromEdge, float height, float margin) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, fromEdge}, {-2 * margin, height}};
}

Place Place::Column(int index, int count, float gap) {
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    // Sharing the gaps out by position keeps the columns equal. Three columns with a gap of 12 get
    // left and right margins of 0 and 8, 4 and 4, 8 and 0: each loses 8, and neighbours lie 12
    // apart.
    Place place = Filling(gap * from, 0, gap * (1 - to), 0);
    place.anchorMin.x = from;
    place.anchorMax.x = to;
    return place;
}

void Place::ApplyTo(UiRect& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

}  // namespace corvadine::content
