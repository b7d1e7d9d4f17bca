/*
 * Animates widgets by interval or frame and lays out star rows from two images that share a
 * position.
 */
#include "hud/widget_effects.h"

namespace corvadine {
namespace {

constexpr int starsInARow = 3;
constexpr float spinDegreesPerSecond = 40;

void SetAllEnabled(const std::vector<Ref<Widget>>& widgets, bool on) {
    for (const Ref<Widget>& widget : widgets) widget->SetEnabled(on);
}

}  // namespace

Routine BlinkFor(float seconds, float interval, std::vector<Ref<Widget>> widgets) {
    // Two seconds at intervals of 0.5 make four steps: off, on, off, on. An odd count ends on off,
    // hence the switch on after the loop.
    for (int step = 0; step < RoundToInt(seconds / interval); ++step) {
        SetAllEnabled(widgets, step % 2 == 1);
        co_await Seconds(interval);
    }
    SetAllEnabled(widgets, true);
}

Routine PopIn(Ref<UiRect> panel, float seconds) {
    for (float time = 0; time < seconds; time += Time::Delta()) {
        panel->SetScale(time / seconds);
        co_await NextFrame();
    }
    panel->SetScale(1);
}

void Spin(UiRect& marker) {
    marker.SetRotation(marker.Rotation() + spinDegreesPerSecond * Time::Delta());
}

void ShowStars(Image& emptyRow, Image& fullRow, int stars, int earned, Vec2 centre, float pitch) {
    // Fewer than three stars move the row by half the missing width: 2 at a pitch of 40 give (3 -
    // 2) * 40 / 2 = 20 to the right.
    const Vec2 position = centre + Vec2{static_cast<float>(starsInARow - stars) * pitch / 2, 0};
    emptyRow.rect().SetAnchoredPosition(position);
    emptyRow.SetFill(StarsFill(stars));
    emptyRow.SetEnabled(earned < stars);
    fullRow.rect().SetAnchoredPosition(position);
    fullRow.SetFill(StarsFill(earned));
    fullRow.SetEnabled(earned > 0);
}

std::string Dollars(int amount) {
    return fmt::format("${}", amount);
}

}  // namespace corvadine
