/*
 * Builds the multiplayer dialog: a column of tabs on the left and, beside it, one shared rectangle
 * in which the pages lie on top of each other. The `pages` table drives the build, each entry
 * giving a tab its caption and icon, the page it shows and the function that fills that page.
 * Widgets the menu needs later are stored in the `MPMainMenu` component, which also receives the
 * clicks.
 */
#include "content/screens/online_menu/online_menu.h"

#include "content/screens/menu/settings_panel.h"
#include "content/screens/online_menu/pages.h"
#include "core/menu/main_menu.h"

namespace corvadine::content {
namespace {

constexpr float margin = 14;
constexpr Vec2 tabSize{156, 46};
constexpr float pageTop = dialogTitleHeight + 12;

/// From the top of the column down.
constexpr struct {
    MPMainMenu::Page page;
    const char* name;
    Icon icon;
    void (*fill)(MPMainMenu&, Object&);
} pages[] = {
    {MPMainMenu::GamesList, "Games", Icon::Globe, FillGamesPage},
    {MPMainMenu::Friends, "Friends", Icon::People, FillFriendsPage},
    {MPMainMenu::TopPlayers, "Top Players", Icon::Trophy, FillTopPlayersPage},
    {MPMainMenu::MyStats, "My Stats", Icon::Chart, FillStatsPage},
    {MPMainMenu::Settings, "Settings", Icon::Gear, FillAccountPage},
};

}  // namespace

Object& BuildOnlineMenu(MainMenu& mainMenu, Canvas& canvas, Object& home) {
    auto& menu = AddRect(canvas, "OnlineMenu", Place::Filling()).object().Add<MPMainMenu>();
    // Across, the three margins lie left of the tabs, between tabs and page, and right of the
    // page.
    const Vec2 size = pageSize + Vec2{tabSize.x + 3 * margin, pageTop + margin};
    const DialogParts dialog = AddDialog(menu, "MainPanel", size, "Multiplayer");
    menu.mainPanel = dialog.object();
    AddCloseButton(dialog).WithKey(Key::Escape).Calls(mainMenu, &MainMenu::ShowMenu, &home);

    const Place pagePlace = Place::At(Align::TopRight, {-margin, -pageTop}, pageSize);
    float top = pageTop;
    for (const auto& [page, name, icon, fill] : pages) {
        Tab& tab = menu.pages[page];
        AddTabButton(tab, dialog, Place::At(Align::TopLeft, {margin, -top}, tabSize), name)
            .WithIcon(icon)
            .Calls(menu, &MPMainMenu::ShowPage, page);
        tab.panel = AddRect(dialog, fmt::format("{} Page", name), pagePlace).object();
        fill(menu, *tab.panel);
        // Tabs repeat every 46 + 8 = 54 units, so five of them take 262 of the page's 330 and
        // leave room below for the player total.
        top += tabSize.y + 8;
    }
    // Has to follow the loop, which creates the Settings button that the icon hangs on.
    menu.settingsButtonWarningIcon = AddIcon(*menu.pages[MPMainMenu::Settings].button, Icon::Warning,
                                             Place::At(Align::Right, {-9, 0}, {18, 18}), theme::gold);
    menu.settingsButtonWarningIcon->SetEnabled(false);
    menu.totalPlayersOnline = AddLabel(dialog, "Total", Place::At(Align::BottomLeft, {margin, 18}, {tabSize.x, 40}), "",
                                       {.bold = false}, theme::dimText);

    // Uses the pages' own rectangle, so a notice appears where a page would and leaves the tabs
    // uncovered.
    UiRect& overPage = AddRect(dialog, "Notice", pagePlace);
    menu.messageText = AddLabel(overPage, "Message", Place::Centered({520, 70}, {0, 20}), "", {.size = 17});
    menu.updateButton =
        AddButton(*menu.messageText, Place::Around(Align::Bottom, {0, -16}, {160, 40}), "Update", theme::confirm)
            .Calls(menu, &MPMainMenu::OpenUpdatePage)
            .object();
    BuildFriendCard(menu);
    return menu.object();
}

}  // namespace corvadine::content
