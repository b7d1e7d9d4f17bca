/*
 * Carries the steps and measurements that the HUD tests share. The start-up puts the player in a
 * cleared street, and the other helpers then act on whatever the interface shows at that moment.
 * Inspect is the broadest of them: it goes through several screen shapes and compares the frames
 * of plates and touch controls for overlaps. The timing helpers run the game themselves while they
 * watch.
 */
#include "play/hud/hud_play.h"

#include "content/screens/hud/hud_kit.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/ui.h"
#include "player/controls/control_info.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {
namespace {

/// The plates and buttons that lie over the running game.
std::vector<const Object*> HudPlates() {
    std::vector<const Object*> plates;
    for (const PlacedWidget& place : Ui::Showing()) {
        const auto* image = dynamic_cast<const Image*>(place.widget.get());
        // The upper bound is left out, so widgets from the panels' order upwards do not count as
        // plates.
        const bool onHud = place.sortOrder >= content::hudOrder::status && place.sortOrder < content::hudOrder::panels;
        if (onHud && image && (image->takesTouches || image->GetSprite() == content::theme::PanelShape()))
            plates.push_back(&image->object());
    }
    return plates;
}

/// All of the set in use, also those that show only now and then.
std::vector<const Object*> TouchControls() {
    std::vector<const Object*> controls;
    for (const PlacedWidget& place : Ui::Showing()) {
        // The look pad only serves to find the set in use: the controls are gathered from under
        // its parent, and the pad itself is skipped.
        if (place.widget->object().Name() != "LookPad") continue;
        for (const ControlInfo* control : place.widget->object().Parent()->GetAllInChildren<ControlInfo>(Search::All)) {
            if (control->object().Name() != "LookPad") controls.push_back(&control->object());
        }
    }
    return controls;
}

// Nested objects do not count. Otherwise all four distances must be positive: spans 0 to 100 and
// 90 to 200 overlap by 10, while frames that merely touch give 0 and pass.
bool Overlap(const Object& first, const Object& second) {
    if (first.IsWithin(second) || second.IsWithin(first)) return false;
    const UiFrame a = first.Get<UiRect>()->Frame(), b = second.Get<UiRect>()->Frame();
    const Vec2 past = a.ToScreen(a.max) - b.ToScreen(b.min), before = b.ToScreen(b.max) - a.ToScreen(a.min);
    return std::min({past.x, past.y, before.x, before.y}) > 0;
}

}  // namespace

void Hud::StartInTheStreet(int team) {
    StartAs(team, street);
    EmptyTheStreets();
    RunFor(0.5f);
}

CharacterInfo& Hud::Stand(content::Role role, float ahead, float right) {
    const Pose pose{street.Offset(right, 0, ahead), Quat::Yaw(street.yaw + 180)};
    Object& actor = Instantiate([&]() -> Object& { return content::BuildActor({role}, pose).object(); });
    actor.Get<AICharacterController>()->MakePedestrian();
    RunFrames(2);
    return *actor.Get<CharacterInfo>();
}

void Hud::TapJobIcon(plan::SiteId site) {
    Map().CenterBigMapOn(MapPoints::RelativePosition(OutsideOf(site).position));
    RunFrames();
    // The wanted icon now lies at the centre of the screen, so the nearest one is taken; other
    // widgets get the largest distance and rank last.
    const auto fromPointer = [](const PlacedWidget& place) {
        const bool isIcon = place.widget->object().Name() == "JobIcon";
        return isIcon ? Distance(place.frame.origin, Screen::Size() / 2) : std::numeric_limits<float>::max();
    };
    TapAt(std::ranges::min(Ui::Showing(), {}, fromPointer).frame.origin);
}

void Hud::Inspect(const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(TextsFit());
    const std::pair before{Screen::Width(), Screen::Height()};
    // At a height of 720 these widths give 4:3, 16:9 and 21:9.
    for (const int width : {960, 1280, 1680}) {
        Screen::Current().Resize(width, 720);
        EXPECT_TRUE(KeyCapsStandByTheirControls()) << width;
        // Each plate is compared with the controls and the plates before it, then joins the list.
        // Every pair of plates is thus checked once, and controls are not checked against each
        // other.
        std::vector<const Object*> placed = TouchControls();
        for (const Object* plate : HudPlates()) {
            for (const Object* other : placed)
                EXPECT_FALSE(Overlap(*plate, *other)) << plate->Path() << " on " << other->Path() << " at " << width;
            placed.push_back(plate);
        }
        Shot(fmt::format("{}-{}", name, width));
    }
    Screen::Current().Resize(before.first, before.second);
}

float Hud::SecondsUntil(const std::function<bool()>& condition) {
    const float start = Time::Now();
    WaitUntil("what is being timed", condition, 40);
    return Time::Now() - start;
}

// Counts only the changes from showing to hidden, so a widget that starts hidden adds nothing
// until it has shown and gone again.
int Hud::BlinksIn(float seconds, const Widget& widget) {
    int blinks = 0;
    for (const float end = Time::Now() + seconds; Time::Now() < end;) {
        const bool showed = widget.IsShowing();
        RunFrames();
        blinks += showed && !widget.IsShowing();
    }
    return blinks;
}

std::string Hud::TextOf(std::string_view what) {
    // A widget that is not found and one that is not a label both end up as null here, and so as
    // an empty text.
    const auto* label = dynamic_cast<const Label*>(FindWidget(what));
    return label ? label->Text() : "";
}

}  // namespace corvadine
