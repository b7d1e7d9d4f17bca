/*
 * Fills two menu pages: the top lists fetched from the web, and the local player's own statistics
 * for both teams. LoadTop parses the reply into topLists, ChangeTop stores which kind a list
 * shows, and both end in UpdateTopLists, which redraws everything from those two pieces of state.
 * UpdateMyStatsPage stands apart and reads the stats held by PlayerData.
 */
#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "net/model/levels.h"
#include "online/menu/mp_main_menu.h"
#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

/// Grenades and their launcher are not unlocked, only bought.
std::string UnlockedWeapons(const MPPlayerStats::PerWeapon& ammunition) {
    std::string text = "Unlocked Weapons\n";
    for (const int weapon : GameController::WeaponsInDisplayOrder()) {
        // Weapon ids count from 1 while ammunition and the sprites count from 0: weapon 3 reads
        // ammunition[2] and draws sprite 2. An amount of 0 still counts as unlocked, and only a
        // negative one leaves the weapon out.
        if (weapon < MPWeaponsData::grenadeLauncher && ammunition[weapon - 1] >= 0)
            text += fmt::format("<sprite={}> ", weapon - 1);
    }
    return text;
}

}  // namespace

Routine MPMainMenu::LoadTop() {
    const WebRequest request = MPClient::Instance()->WebGet("loadtop.php", {{"version", MPClient::version}});
    co_await request;
    // A failed request keeps the lists loaded earlier. If there were none, the redraw below leaves
    // the loading text up.
    if (!request.Failed()) topLists = ReadTopLists(request.Text());
    UpdateTopLists();
}

void MPMainMenu::ChangeTop(TopList list, int type) {
    currentTopTypes[list] = type;
    UpdateTopLists();
}

void MPMainMenu::UpdateTopLists() {
    for (int list = 0; list < topListCount; ++list) {
        const TopElements& widgets = topElements[list];
        // Types count from 1 and buttons from 0, hence the step down.
        const int kind = currentTopTypes[list] - 1;
        for (int i = 0; i < Count(widgets.buttons); ++i) widgets.buttons[i].Choose(i == kind, buttonAlpha);
        widgets.loadingText->object().SetActive(!topLists);

        std::string names = "<b>#  NAME</b>\n";
        std::string points = list == Richest ? "<b>$</b>\n" : "<b> KILLS</b>\n";
        if (topLists) {
            int rank = 0;
            // The lists lie in one flat sequence, grouped by list and then by kind. With three
            // buttons to a list, list 1 and type 2 give 1 * 3 + 1 = 4.
            for (const auto& [name, value] : topLists->at(list * Count(widgets.buttons) + kind)) {
                names += fmt::format("{}. {}\n", ++rank, Literal(name));
                points += (list == Richest ? "$" + ShortMoney(value) : Literal(value)) + "\n";
            }
        }
        widgets.namesText->SetText(std::move(names));
        widgets.pointsText->SetText(std::move(points));
    }
}

std::string MPMainMenu::ShortMoney(std::string_view money) {
    const double thousands = ParseInt(money).value_or(0) / 1000.0;
    // 2500 becomes 2.5K and 1234567 becomes 1.2M. Text that does not parse counts as 0 and gives
    // 0.0K.
    return thousands < 1000 ? fmt::format("{:.1f}K", thousands) : fmt::format("{:.1f}M", thousands / 1000);
}

void MPMainMenu::UpdateMyStatsPage() {
    if (!PlayerData::Instance()->MultiplayerLoggedIn()) return;
    const MPPlayerStats& stats = PlayerData::Instance()->multiplayerStats;
    for (const int team : {robbersTeam, copsTeam}) {
        const StatsElements& widgets = teamStats[team];
        const LevelProgress progress = GetKillsForNextLevel(stats.Kills(team));
        widgets.moneyText->SetText(fmt::format("${}", stats.Money(team)));
        widgets.levelText->SetText(fmt::format("Level: {} {} Kills: {}",
                                               MPClient::LevelBadgesSprites(MPClient::LevelBadges(team)),
                                               progress.level, stats.Kills(team)));
        widgets.levelNextText->SetText(fmt::format("NEXT LEVEL: {} KILLS", progress.needed));
        widgets.levelNextBar->SetFill(progress.percent);
        widgets.weaponsText->SetText(UnlockedWeapons(stats.Weapons(team)));
    }
}

}  // namespace corvadine
