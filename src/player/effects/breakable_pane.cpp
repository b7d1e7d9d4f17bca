/*
 * Swaps a pane between whole and shattered, and mends it once the player is far enough away. The
 * collider's enabled flag is the whole state, so a second strike on a broken pane returns false
 * and plays nothing.
 */
#include "player/effects/breakable_pane.h"

#include "platform/physics/collider.h"
#include "player/effects/the_glass_break.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

constexpr float secondsBetweenLooks = 1;

}  // namespace

void BreakablePane::Validate(Wiring& wiring) const {
    wiring.Require(glass, "glass");
    wiring.Require(pane, "pane");
    wiring.Require(shattering, "shattering");
}

bool BreakablePane::IsWhole() const {
    return glass->IsEnabled();
}

bool BreakablePane::Shatter(Vec3 point) {
    if (!IsWhole()) return false;
    glass->SetEnabled(false);
    pane->SetActive(false);
    shattering->Play(point);
    mending.Stop();
    mending = Run(MendOutOfSight());
    return true;
}

void BreakablePane::OnEnable() {
    // Mends at once, whatever the distance to the player.
    if (!IsWhole()) Mend();
}

Routine BreakablePane::MendOutOfSight() {
    // Both sides are squared: 100 metres compares as 10000.
    while (SqrDistance(PlayerPosition::Instance()->position(), position()) < Square(mendBeyondMetres)) {
        co_await Seconds(secondsBetweenLooks);
    }
    Mend();
}

void BreakablePane::Mend() {
    glass->SetEnabled(true);
    pane->SetActive(true);
}

}  // namespace corvadine
