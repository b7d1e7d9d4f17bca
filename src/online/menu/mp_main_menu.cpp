/*
 * Logs the menu in and switches between its pages. Enabling the menu opens the server list at once
 * or, without a login, shows a wait message and asks PlayerData for one; the outcome arrives in
 * OnMultiplayerLogin. ShowPage refuses to work before the login, and starts the polling and the
 * loading of the top lists when their pages first need them. The server and friends pages share
 * one message text, and currentPage decides whether it may appear.
 */
#include "online/menu/mp_main_menu.h"

#include "core/game_controller.h"
#include "core/menu/main_dialog.h"
#include "core/messages.h"
#include "core/profile/player_data.h"
#include "platform/ui/label.h"

namespace corvadine {

MPMainMenu::MPMainMenu() {
    Handle(Msg::OnMultiplayerLogin, &MPMainMenu::OnMultiplayerLogin);
    Handle(Msg::GSSignInResponse, &MPMainMenu::GSSignInResponse);
    Handle(Msg::GSSignOutResponse, &MPMainMenu::GSSignOutResponse);
}

void MPMainMenu::Validate(Wiring& wiring) const {
    wiring.Require(mainPanel, "mainPanel");
    for (const Tab& page : pages) wiring.Require(page.button && page.panel, "pages");
    wiring.Require(messageText && updateButton, "messageText");
    wiring.Require(serversContainer && serverRowTemplate && totalPlayersOnline, "serversContainer");
    wiring.Require(friendsContainer && friendRowTemplate && totalFriendsOnline, "friendsContainer");
    const FriendInfoPanel& card = friendInfoPanel;
    wiring.Require(
        card.panel && card.friendName && card.friendLastActive && card.friendServerInfo && card.unfriendConfirmation,
        "friendInfoPanel");
    for (const TopElements& top : topElements) {
        wiring.Require(
            top.namesText && top.pointsText && top.loadingText && top.buttons[0].button && top.buttons[1].button,
            "topElements");
    }
    for (const StatsElements& stats : teamStats) {
        wiring.Require(
            stats.moneyText && stats.levelText && stats.levelNextText && stats.levelNextBar && stats.weaponsText,
            "teamStats");
    }
    wiring.Require(nicknameInput && nicknameError, "nicknameInput");
    wiring.Require(loginButton && loginButtonText && loginMessage, "loginButton");
    wiring.Require(settingsButtonWarningIcon && settingLoginWarningIcon, "settingsButtonWarningIcon");
    wiring.Require(syncChoices[0].button && syncChoices[1].button && syncInfo, "syncChoices");
}

void MPMainMenu::OnCreate() {
    for (const Tab& page : pages) page.Choose(false, buttonAlpha);
    UpdateTopLists();
}

void MPMainMenu::OnEnable() {
    if (PlayerData::Instance()->MultiplayerLoggedIn()) {
        // Needed although another page opens, because it also sets the warning icon on the
        // settings button.
        UpdateSettingsPage();
        return ShowPage(GamesList);
    }
    // Whatever page was left open belongs to an account that is no longer logged in.
    for (const Tab& page : pages) page.Choose(false, buttonAlpha);
    // Must come before ShowMessage, which brings the text up only on the two list pages; with
    // Settings left over it would stay hidden.
    currentPage = GamesList;
    ShowMessage("Please Wait!");
    PlayerData::Instance()->LoginToMultiplayer(&object());
}

void MPMainMenu::OnMultiplayerLogin(bool successfull) {
    if (!successfull) {
        return ShowMessage(
            "Failed to connect to multiplayer!\nPlease make sure you are connected to internet or try again later!");
    }
    ShowPage(GamesList);
    UpdateSettingsPage();
    PlayerData::Instance()->GSLoadAchievements();
}

void MPMainMenu::ShowPage(Page page) {
    if (!PlayerData::Instance()->MultiplayerLoggedIn()) return;
    currentPage = page;
    // FillServerRows hides spare rows instead of removing them, so an empty serversList means that
    // no server has been listed yet.
    if (serversList.empty()) ShowPlayerTotal(std::nullopt);
    HideMessage();
    switch (page) {
    case GamesList:
        if (serversList.empty()) ShowMessage("Searching...");
        // Polling goes on while other pages are open; the test keeps a return to this page from
        // starting a second routine.
        if (!requestMasterServerData) requestMasterServerData = Run(RequestMasterServerData());
        break;
    case TopPlayers:
        if (!loadingTop && !topLists) loadingTop = Run(LoadTop());
        break;
    case Settings: UpdateSettingsPage(); break;
    case MyStats: UpdateMyStatsPage(); break;
    case Friends:
        // 0 is a known empty list, while friendsUnknown (-1) means that no poll has settled the
        // number.
        if (accountTotalFriends == 0) ShowMessage(noFriendsText);
        if (accountTotalFriends == friendsUnknown) ShowMessage("Please Wait!");
        break;
    case pageCount: break;
    }
    for (int each = 0; each < pageCount; ++each) pages[each].Choose(each == page, buttonAlpha);
}

void MPMainMenu::ShowMessage(std::string msg, bool showUpdate) {
    messageText->SetText(std::move(msg));
    if (currentPage == GamesList || currentPage == Friends) messageText->object().SetActive(true);
    // Set on each call, so the button of an older message cannot stay beside a new one.
    updateButton->SetActive(showUpdate);
}

void MPMainMenu::HideMessage() {
    messageText->object().SetActive(false);
}

void MPMainMenu::OpenUpdatePage() {
    GameController::Instance()->mainDialog->OpenStorePage();
}

}  // namespace corvadine
