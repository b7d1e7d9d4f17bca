/*
 * Plays the game with random input while a test makes things happen to the player. RunAmok is the
 * loop: each pass lets Act make one random move and run the game for a moment, then judges from
 * the screen whether the player is in play, in the menu or stuck. Act may leave fingers down in
 * `resting`, and later passes lift them. The random choices draw on `dice`, so the seed settles
 * the order of the rolls.
 */
#include "play/whole/monkey.h"

#include <cstdlib>

#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/math/bounds.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

constexpr float secondsBetweenHappenings = 12;
constexpr float secondsInTheMenu = 15;
/// Chance alone finds the way out of any screen in less.
constexpr float secondsUntilTrapped = 400;

}  // namespace

Monkey::Monkey() {
    showHints = true;
    const char* wish = std::getenv("CORVADINE_MONKEY");
    if (!wish) return;
    const std::vector<std::string> fields = Split(wish, ",");
    // "7,10" gives seed 7 and ten minutes. What cannot be parsed leaves seed 1 or the default
    // minutes.
    options.randomSeed = ParseInt(fields.front()).value_or(1);
    dice = RandomStream(options.randomSeed, "monkey");
    minutes = ParseFloat(fields.back()).value_or(minutes);
}

void Monkey::RunAmok(const std::function<void()>& happen, const std::function<void()>& rejoin) {
    const float end = Time::Now() + minutes * 60;
    float lastFree = Time::Now(), lastInCity = Time::Now(), lastHappening = Time::Now();
    while (Time::Now() < end && !HasFailure()) {
        Act();
        const float now = Time::Now();
        const bool inMenu = CanTap("Robbers") && !GameManager::Instance();
        // The wait in the menu is measured from the last moment a GameManager existed.
        if (GameManager::Instance()) lastInCity = now;
        if (inMenu || IsInPlay()) lastFree = now;
        // A screen that is neither the menu nor play is tolerated until 400 seconds have gone by
        // without a break.
        if (now - lastFree > secondsUntilTrapped) Abandon("this screen cannot be left");

        if (inMenu && now - lastInCity > secondsInTheMenu) {
            // Starting the count again gives the rejoin 15 seconds to take effect; otherwise it
            // would be called on the next pass too.
            lastInCity = now;
            rejoin();
        } else if (IsInPlay() && now - lastHappening > secondsBetweenHappenings) {
            lastHappening = now;
            happen();
        }
    }
    Shot(fmt::format("monkey-{}", options.randomSeed));
}

bool Monkey::IsInPlay() {
    // The order matters: Game() is asked only once an instance is known to exist.
    return GameManager::Instance() && Game().playerReady && (CanTap("Stick") || CanTap("Gas"));
}

void Monkey::Act() {
    // One roll settles the move. With a text field in focus, 70% of moves type and the rest go for
    // a control. Without one, 10% press a key, 5% touch a random pixel and 85% go for a control.
    const float roll = dice.Value();
    if (Ui::FocusedField() && roll < 0.7f) {
        TypeRubbish();
    } else if (roll < 0.1f) {
        TapKey(static_cast<Key>(dice.Range(0, static_cast<int>(Key::Count))));
    } else if (roll < 0.15f) {
        Touch(Screen::Size() * Vec2{dice.Value(), dice.Value()});
    } else if (const std::optional<Vec2> target = PickTarget()) {
        Touch(*target);
    }
    RunFor(dice.Range(0.02f, 0.4f));
    // A move adds at most one resting finger, so lifting the oldest of three keeps no more than
    // two down between moves.
    if (resting.size() > 2 || (!resting.empty() && dice.Chance(0.15f))) {
        Lift(resting.front());
        RemoveAt(resting, 0);
    }
}

/// Every control that a finger can reach is as likely as any other, whatever its size.
std::optional<Vec2> Monkey::PickTarget() {
    // The key names the handler and not the widget, so a button made of a frame and a label is
    // still one choice.
    std::map<std::string, Vec2> controls;
    for (const PlacedWidget& place : Ui::Showing()) {
        const auto* handler = place.widget->object().GetInParents<PointerHandler>();
        const Vec2 pixel = place.frame.ScreenCenter();
        // The widget must be the topmost one at its own centre, so one covered by a dialog is
        // passed over.
        if (!handler || !Rect{{}, Screen::Size()}.Contains(pixel) || Ui::WidgetAt(pixel) != place.widget) continue;
        controls[fmt::format("{}#{}", handler->object().Path(), handler->object().SiblingIndex())] = pixel;
    }
    return controls.empty() ? std::nullopt : std::optional(dice.Pick(controls).second);
}

void Monkey::Touch(Vec2 pixel) {
    const Finger finger = PressAt(pixel);
    if (dice.Chance(0.3f)) MoveFinger(finger, dice.InUnitCircle() * 250, 0.15f);
    if (dice.Chance(0.25f)) {
        resting.push_back(finger);
    } else {
        Lift(finger);
    }
}

void Monkey::TypeRubbish() {
    static constexpr const char* rubbish[] = {"hello", "<b>",    "<sprite=99>", "{0}%s", "Привет", "สวัสดี",
                                              "مرحبا", "(a=1),", "   ",         "😀",    "Ann 7",  "</color>"};
    // Dividing two rolls favours short input: 25 / 2 gives 12 words, but 5 / 9 gives none.
    for (int words = dice.Range(0, 30) / dice.Range(1, 10); words > 0; --words)
        Input::Post(TextEvent{dice.Pick(rubbish)});
    if (dice.Chance(0.6f)) TapKey(Key::Enter);
}

void Monkey::DropNearSomethingOfInterest() {
    if (Controller().IsInVehicle() || Controller().currentInterior || !Me().IsAlive()) return;
    const plan::Site& site = dice.Pick(plan::Sites());
    const plan::Spot car = dice.Pick(plan::ParkedVehicles()).spot;
    // The three entries are equally likely, so a site with an interior offers its doorstep twice
    // and never its hall. The last spot is 1.6 to the side of a parked car.
    const plan::Spot spots[] = {
        site.Doorstep(), site.hasInterior ? site.Doorstep() : site.Hall(), {car.Offset(-1.6f, 0.2f, 0), car.yaw}};
    // Not by PlacePlayer, which waits: a finger that is still down may end the city meanwhile.
    const plan::Spot spot = dice.Pick(spots);
    Game().playerPosition->SetPlayerPosition(spot.Offset(0, PlayerPosition::centreHeight + 0.5f, 0), {0, spot.yaw, 0},
                                             false, false);
}

void Monkey::DropFromTheSky() {
    if (Controller().IsInVehicle() || Controller().currentInterior) return;
    Game().playerPosition->SetPlayerPosition(Here() + Vec3::up * 120, {}, true, false);
}

}  // namespace corvadine
