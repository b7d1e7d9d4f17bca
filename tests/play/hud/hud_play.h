#pragma once

#include "content/plan/island.h"
#include "content/streets/actors.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/map/map_points.h"
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/play.h"

namespace corvadine {

/// The screens of the city, seen from the middle of an empty street.
class Hud : public Play {
protected:
    void StartInTheStreet(int team);
    /// He faces the player, and stands still until he is disturbed.
    CharacterInfo& Stand(content::Role role, float ahead, float right = 0);
    /// Brings a job's icon on the big map into view, and taps it.
    void TapJobIcon(plan::SiteId site);

    /// From 4:3 to 21:9, expects every text to fit, and the plates of the HUD to keep clear of each other and of the
    /// touch controls. It also takes a shot at each shape.
    void Inspect(const std::string& name);

    /// The game seconds until the condition comes true.
    float SecondsUntil(const std::function<bool()>& condition);
    /// How often a widget comes and goes in that time.
    int BlinksIn(float seconds, const Widget& widget);
    /// With its tags; empty unless it shows.
    static std::string TextOf(std::string_view what);
    static float WidthOf(const Widget& widget) { return widget.rect().SizeDelta().x; }

    static StatsUI& Stats() { return *StatsUI::Instance(); }
    static MapUIManager& Map() { return *MapUIManager::Instance(); }
    static ObjectivesUI& Objectives() { return *ObjectivesUI::Instance(); }
    static DialogsUI& Dialogs() { return *DialogsUI::Instance(); }

    const plan::Street& road = plan::Streets()[plan::Streets().size() / 2];
    const plan::Spot street{road.carriageway.CenterAt(plan::streetLevel), road.runsEastWest ? plan::east : plan::north};
};

}  // namespace corvadine
