/*
 * Turns the trees of objects under the root canvases into one flat list of placed widgets, sorted
 * from bottom to top. Drawing walks that list forwards and touch lookup walks it backwards, so
 * what is seen on top is also what is touched first. The list is rebuilt on every call, and
 * nothing about placement is kept between calls.
 */
#include "platform/ui/ui.h"

#include <algorithm>

#include "platform/render/graphics.h"
#include "platform/ui/brush.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/widget.h"

namespace corvadine {
namespace {

DrawList::Clip ClipOf(const Mask& mask, const PlacedWidget& place) {
    const UiFrame& frame = place.frame;
    DrawList::Clip clip{frame.ToScreen(frame.min), frame.ToScreen(frame.max), mask.cornerRadius * Length(frame.xAxis)};
    if (const auto& outer = place.clip) {
        clip.min = {std::max(clip.min.x, outer->min.x), std::max(clip.min.y, outer->min.y)};
        // The outer `max` keeps clips that don't overlap from turning inside out: 0 to 30 within
        // 50 to 90 gives 50 to 50, which is empty.
        clip.max = {std::max(clip.min.x, std::min(clip.max.x, outer->max.x)),
                    std::max(clip.min.y, std::min(clip.max.y, outer->max.y))};
    }
    return clip;
}

/// Adds, in drawing order, the widgets on and below an object, whose frame `place` already holds.
void Collect(const Object& object, PlacedWidget place, std::vector<PlacedWidget>& showing) {
    // `place` is passed by value, so what a canvas, group or mask changes reaches this object and
    // its descendants but not its siblings. A canvas without a sort order keeps the one from
    // above.
    if (const Canvas* canvas = object.Get<Canvas>()) {
        if (!canvas->IsShowing()) return;
        place.takesTouches = place.takesTouches && canvas->takesTouches;
        place.sortOrder = canvas->sortOrder.value_or(place.sortOrder);
    }
    if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        place.alpha *= Clamp01(group->alpha);
        place.takesTouches = place.takesTouches && group->takesTouches;
    }
    if (Widget* widget = object.Get<Widget>(); widget && widget->IsSwitchedOn()) {
        place.widget = widget;
        // `upper_bound` inserts after the widgets of equal order, which keeps them in tree order:
        // a new 0 in 0, 0, 1 goes third, above both older ones.
        showing.insert(std::ranges::upper_bound(showing, place.sortOrder, {}, &PlacedWidget::sortOrder), place);
    }
    // This must follow the insertion above: a mask clips what lies below its object, not the
    // widget on the object itself.
    if (const Mask* mask = object.Get<Mask>(); mask && mask->IsEnabled()) place.clip = ClipOf(*mask, place);

    // The loop overwrites `place.frame` for each child, so this object's own frame is kept apart
    // as the parent of them all.
    const UiFrame frame = place.frame;
    for (int index = 0; index < object.ChildCount(); ++index) {
        const Object& child = object.Child(index);
        if (!child.IsActive()) continue;
        const UiRect* rect = child.Get<UiRect>();
        place.frame = rect ? rect->FrameWithin(frame) : frame;
        if (!place.frame.IsCollapsed()) Collect(child, place, showing);
    }
}

// A nested canvas is reached by `Collect` from the canvas above it; starting from it as well would
// list its widgets twice.
bool IsRoot(const Canvas& canvas) {
    const Object* parent = canvas.object().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

}  // namespace

bool PlacedWidget::Covers(Vec2 pixel) const {
    const bool inClip =
        !clip || (pixel.x >= clip->min.x && pixel.x <= clip->max.x && pixel.y >= clip->min.y && pixel.y <= clip->max.y);
    return inClip && frame.Contains(pixel);
}

Ui::Ui() {
    Graphics::SetOverlay(this);
}

Ui::~Ui() {
    Graphics::SetOverlay(nullptr);
}

void Ui::AddCanvas(Canvas& canvas) {
    std::erase(canvases, nullptr);
    canvases.emplace_back(canvas);
}

std::vector<PlacedWidget> Ui::Showing() {
    std::vector<PlacedWidget> showing;
    for (const Canvas* canvas : Current().canvases) {
        if (!canvas || !canvas->IsShowing() || !IsRoot(*canvas)) continue;
        PlacedWidget place;
        place.frame = canvas->rect().Frame();
        place.pixelsPerUnit = canvas->PixelsPerUnit();
        Collect(canvas->object(), place, showing);
    }
    return showing;
}

Widget* Ui::WidgetAt(Vec2 pixel) {
    const std::vector<PlacedWidget> showing = Showing();
    const auto top = std::find_if(showing.rbegin(), showing.rend(), [&](const PlacedWidget& place) {
        return place.takesTouches && place.widget->takesTouches && place.Covers(pixel);
    });
    return top != showing.rend() ? top->widget.get() : nullptr;
}

void Ui::Fill(DrawList& list) {
    if (!glyphs) glyphs = std::make_unique<GlyphAtlas>();
    for (const PlacedWidget& place : Showing()) {
        if (place.alpha * place.widget->Alpha() <= 0) continue;
        list.SetClip(place.clip);
        Brush brush(list, *glyphs, place);
        place.widget->Draw(brush);
    }
}

}  // namespace corvadine
