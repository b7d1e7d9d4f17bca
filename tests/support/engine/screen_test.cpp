/*
 * Finds widgets by name or text, decides where a finger can land on them, and judges what can be
 * read on the screen. The searches start from `Ui::Showing`, the list of placed widgets from back
 * to front. `Reach` runs frames until a widget has a free spot and has settled, and is what the
 * named touch steps wait in. The text checks share `ReadableLabels`, which leaves out labels that
 * are hidden. Steps that cannot go on end in `Abandon`.
 */
#include "support/engine/screen_test.h"

#include <fmt/ranges.h>

#include "platform/base/text.h"
#include "platform/math/bounds.h"
#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui.h"

namespace corvadine {
namespace {

constexpr float secondsToReach = 8;
// How long a widget with a free spot may keep moving before it is touched anyway.
constexpr float secondsToSettle = 1;

bool IsCalled(const Widget& widget, std::string_view what) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    // The whole of `what` is tried before it is split, so a label that reads "3/10" is found by
    // that text.
    if (widget.object().Name() == what || (label && PlainText(label->Text()) == what)) return true;
    const std::size_t slash = what.find('/');
    if (slash == std::string_view::npos) return false;
    // The nearest object above with the first name decides. The rest of the path is then matched
    // from the widget again: "A/B/Close" wants both an A and a B above the widget, in whichever
    // order.
    for (const Object* above = widget.object().Parent(); above; above = above->Parent()) {
        if (above->Name() == what.substr(0, slash)) return IsCalled(widget, what.substr(slash + 1));
    }
    return false;
}

/// Topmost first.
std::vector<PlacedWidget> AllCalled(std::string_view what) {
    std::vector<PlacedWidget> found = Ui::Showing();
    std::erase_if(found, [&](const PlacedWidget& place) { return !IsCalled(*place.widget, what); });
    std::ranges::reverse(found);
    return found;
}

/// The middle if it is free, and else any free spot, as on a look pad with buttons over it.
std::optional<Vec2> FreeSpotOn(const PlacedWidget& place) {
    // A touch belongs to the closest handler at or above the widget, so a button's caption can be
    // tapped although the button itself takes the touch. Without a handler, or while the
    // dispatcher is disabled, no spot is free.
    const PointerHandler* handler = place.widget->object().GetInParents<PointerHandler>();
    if (!handler || !Ui::Dispatcher().IsEnabled()) return std::nullopt;
    // Shares of the frame's size: the middle, then points halfway from there to each edge. In a
    // frame 200 wide, the x values tried lie 100, 50 and 150 from its minimum.
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 0.5f}, {0.5f, 0.25f}}) {
        const Vec2 pixel = place.frame.ToScreen(place.frame.min + place.frame.Size() * share);
        // A point off the screen counts as hitting nothing, so a widget that is partly outside can
        // still offer another point.
        const Widget* hit = Rect{{}, Screen::Size()}.Contains(pixel) ? Ui::WidgetAt(pixel) : nullptr;
        if (hit && place.Covers(pixel) && hit->object().GetInParents<PointerHandler>() == handler) return pixel;
    }
    return std::nullopt;
}

std::optional<Vec2> FreeSpotOn(std::string_view what) {
    // A covered widget does not hide a free one of the same name further down.
    for (const PlacedWidget& place : AllCalled(what)) {
        if (const auto spot = FreeSpotOn(place)) return spot;
    }
    return std::nullopt;
}

bool IsSolid(const PlacedWidget& place) {
    const auto* image = dynamic_cast<const Image*>(place.widget.get());
    // An image with a sprite never counts, as the sprite may have clear parts. The widget's own
    // alpha is multiplied by the one it is placed with, so a fading panel is not solid.
    return image && !image->GetSprite() && image->Fill() >= 1 && image->Alpha() * place.alpha >= 1;
}

std::vector<PlacedWidget> ReadableLabels() {
    std::vector<PlacedWidget> labels;
    // Widgets come in drawing order, so a solid image can only hide labels collected before it.
    // Those drawn later lie on top and stay.
    for (const PlacedWidget& place : Ui::Showing()) {
        if (IsSolid(place)) {
            std::erase_if(labels, [&](const PlacedWidget& below) {
                // A label goes only if both opposite corners are covered; one that is half covered
                // still counts as readable. The corners are drawn in by a hundredth, from -100 and
                // 100 to -99 and 99, so a backdrop of exactly the label's size covers it too.
                return place.Covers(below.frame.ToScreen(below.frame.min * 0.99f)) &&
                       place.Covers(below.frame.ToScreen(below.frame.max * 0.99f));
            });
        }
        const auto* label = dynamic_cast<const Label*>(place.widget.get());
        if (label && !label->Text().empty() && label->Alpha() * place.alpha > 0) labels.push_back(place);
    }
    return labels;
}

const Label& LabelOf(const PlacedWidget& place) {
    return static_cast<const Label&>(*place.widget);
}

/// Empty when the text fits.
std::string_view Misfit(const PlacedWidget& place) {
    constexpr float slack = 1;
    const Label& label = LabelOf(place);
    const TextLayout& layout = label.Layout();
    // Under a mask, a single line may run on out of sight, as in an input field.
    const bool slides = place.clip && !label.format.wrap && !label.format.shrink;
    const Vec2 excess = layout.extent - place.frame.Size();
    // The space between the capitals' tops and the ascent may stick out of the frame. Were the
    // ascent 0.9, the capital height 0.7 and the size 20, that would be 4 units, and with the
    // slack an excess of up to 5 would pass.
    const float leading = label.format.size * (TextLayout::ascent - TextLayout::capitalHeight);
    if ((excess.x > slack && !slides) || excess.y > leading + slack) return "overflows its label";

    const Rect screen = Rect{{}, Screen::Size()}.Grown(slack);
    for (const TextLayout::Piece& piece : layout.pieces) {
        // Clipped labels are left out, since they may scroll beyond the screen. For the others,
        // the position of each piece is tested, with one pixel to spare.
        if (!place.clip && !screen.Contains(place.frame.ToScreen(place.frame.min + piece.position))) {
            return "leaves the screen";
        }
    }
    return {};
}

/// What can be seen of it; empty when it is clipped away.
std::optional<Rect> ScreenArea(const PlacedWidget& place) {
    const UiFrame& frame = place.frame;
    const Vec2 a = frame.ToScreen(frame.min), b = frame.ToScreen(frame.max);
    // In a turned or mirrored frame, `min` need not land at the lower left, so the corners are
    // sorted for each axis.
    Rect area{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    if (place.clip) {
        // The overlap of the two: an area from 0 to 100 under a clip from 40 to 200 leaves 40 to
        // 100. If they do not meet, `min` passes `max` and the test below catches it.
        area.min = {std::max(area.min.x, place.clip->min.x), std::max(area.min.y, place.clip->min.y)};
        area.max = {std::min(area.max.x, place.clip->max.x), std::min(area.max.y, place.clip->max.y)};
    }
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return std::nullopt;
    return area;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

}  // namespace

Widget* ScreenTest::FindWidget(std::string_view what) {
    const std::vector<PlacedWidget> found = AllCalled(what);
    const auto free = std::ranges::find_if(found, [](const PlacedWidget& place) { return !!FreeSpotOn(place); });
    // A widget that can be touched wins over one on top of it that cannot. If none is free, the
    // topmost is returned, so callers can still read it or report what covers it.
    return free != found.end() ? free->widget.get() : found.empty() ? nullptr : found.front().widget.get();
}

bool ScreenTest::CanTap(std::string_view what) {
    return FreeSpotOn(what).has_value();
}

Vec2 ScreenTest::Reach(std::string_view what) {
    // What is still growing or gliding is left to settle, but what never rests is taken as it goes by.
    const double end = Time::PreciseNow() + secondsToReach;
    double settledBy = Time::PreciseNow() + secondsToSettle;
    // Looked up anew each time, as a frame may remove or replace the widget. While there is none,
    // an empty frame stands in.
    const auto frameOfIt = [&] { return FindWidget(what) ? FindWidget(what)->rect().Frame() : UiFrame{}; };
    while (Time::PreciseNow() < end) {
        const UiFrame before = frameOfIt();
        RunFrames();
        const UiFrame after = frameOfIt();
        // At rest means moving less than half a pixel in a frame, with the x axis unchanged, which
        // catches growing and turning.
        const bool rests = Distance(before.origin, after.origin) < 0.5f && before.xAxis == after.xAxis;
        const auto spot = FreeSpotOn(what);
        if (spot && (rests || Time::PreciseNow() > settledBy)) return *spot;
        // The second for settling starts only once a spot is free, so a widget that was covered
        // for long still gets all of it.
        if (!spot) settledBy = Time::PreciseNow() + secondsToSettle;
        // Two empty frames also look at rest, so the widget must exist before its list is
        // scrolled.
        if (!spot && rests && FindWidget(what)) ScrollTowards(*FindWidget(what));
    }
    const Widget* widget = FindWidget(what);
    if (!widget) Abandon(fmt::format("nothing called \"{}\" shows", what));
    // Names what lies over the widget's centre, to tell a covered widget from one that ignores
    // touches.
    const Widget* cover = Ui::WidgetAt(widget->rect().Frame().ScreenCenter());
    Abandon(fmt::format("{} takes no touches; a finger there lands on {}", widget->object().Path(),
                        cover ? cover->object().Path() : "nothing"));
}

std::vector<std::string> ScreenTest::Texts() {
    std::vector<std::string> texts;
    for (const PlacedWidget& place : ReadableLabels()) texts.push_back(PlainText(LabelOf(place).Text()));
    return texts;
}

::testing::AssertionResult ScreenTest::Shows(std::string_view text) {
    const std::vector<std::string> texts = Texts();
    const bool shown = std::ranges::any_of(texts, [&](const std::string& line) { return ContainsText(line, text); });
    return ::testing::AssertionResult(shown) << fmt::format("the screen shows {}", texts);
}

void ScreenTest::WaitForText(std::string_view text, float timeoutSeconds) {
    if (!RunUntil([&] { return !!Shows(text); }, timeoutSeconds)) Abandon(fmt::format("\"{}\" never showed", text));
}

void ScreenTest::WaitForTextToGo(std::string_view text, float timeoutSeconds) {
    if (!RunUntil([&] { return !Shows(text); }, timeoutSeconds)) Abandon(fmt::format("\"{}\" never went", text));
}

::testing::AssertionResult ScreenTest::TextsFit() {
    constexpr int height = 720;
    const std::pair before{Screen::Width(), Screen::Height()};
    std::string faults;
    // With a height of 720 these are 960, 1280 and 1680. Multiplying before dividing keeps the
    // integers exact.
    for (const int width : {height * 4 / 3, height * 16 / 9, height * 21 / 9}) {
        Screen::Current().Resize(width, height);
        for (const PlacedWidget& place : ReadableLabels()) {
            if (const std::string_view fault = Misfit(place); !fault.empty()) {
                faults += fmt::format("\n{} {} at {}x{}", place.widget->object().Path(), fault, width, height);
            }
        }
    }
    // The size is put back even when faults were found, so the rest of the test goes on with its
    // own screen.
    Screen::Current().Resize(before.first, before.second);
    return ::testing::AssertionResult(faults.empty()) << faults;
}

::testing::AssertionResult ScreenTest::KeyCapsStandByTheirControls() {
    const std::vector<PlacedWidget> showing = Ui::Showing();
    const auto areaOf = [&](const Object& object) -> std::optional<Rect> {
        for (const PlacedWidget& place : showing)
            if (&place.widget->object() == &object) return ScreenArea(place);
        return std::nullopt;
    };
    std::string faults;
    for (const PlacedWidget& cap : showing) {
        const Object& capObject = cap.widget->object();
        if (capObject.Name() != "KeyCap") continue;
        // A key cap must be a direct child of its control; the parent is taken without a check.
        const Object& control = *capObject.Parent();
        const std::optional<Rect> area = ScreenArea(cap), controlArea = areaOf(control);
        // If either is clipped away, there is nothing to compare.
        if (!area || !controlArea) continue;
        if (!area->Overlaps(*controlArea)) faults += fmt::format("\nthe key cap of {} stands apart", control.Path());
        for (const PlacedWidget& other : showing) {
            const Object& object = other.widget->object();
            const auto* image = dynamic_cast<const Image*>(other.widget.get());
            const std::optional<Rect> otherArea = ScreenArea(other);
            // Only images that take touches are neighbours. The control itself, whatever contains
            // the cap and whatever lies within the control are passed over, since the cap may
            // touch those.
            if (!otherArea || !other.takesTouches || !image || !image->takesTouches || &object == &control ||
                capObject.IsWithin(object) || object.IsWithin(control))
                continue;
            // What the control itself stands on, such as the look pad or a dragged map, is no neighbour.
            if (Encloses(*otherArea, *controlArea)) continue;
            if (area->Overlaps(*otherArea))
                faults += fmt::format("\nthe key cap of {} touches {}", control.Path(), object.Path());
        }
    }
    return ::testing::AssertionResult(faults.empty()) << faults;
}

void ScreenTest::Abandon(const std::string& reason) {
    ADD_FAILURE() << fmt::format("{}\nThe screen shows {}", reason, Texts());
    // The exception leaves the test from however deep a helper calls this. GoogleTest takes it as
    // a failure already reported, so the one added above is not doubled.
    throw ::testing::AssertionException({::testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, reason.c_str()});
}

}  // namespace corvadine
