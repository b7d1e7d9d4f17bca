#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/menu/tab.h"
#include "online/menu/menu_replies.h"
#include "platform/math/vec2.h"
#include "platform/scene/component.h"

namespace corvadine {

class FriendRowInfo;
class ServerRowInfo;

/// The multiplayer panel of the main menu. It logs in to the web API, and then offers the servers, the top lists, the
/// account's settings, the player's stats and his friends. The code is spread over mp_main_menu_*.cpp by page.
class MPMainMenu final : public Component {
public:
    enum Page : int { GamesList, TopPlayers, Settings, MyStats, Friends, pageCount };
    enum TopList : int { Richest, TopRobbers, TopCops, topListCount };

    struct TopElements {
        Ref<Label> namesText;
        Ref<Label> pointsText;
        Ref<Label> loadingText;
        /// For the list's two kinds.
        std::array<Tab, 2> buttons;
    };

    struct StatsElements {
        Ref<Label> moneyText;
        Ref<Label> levelText;
        Ref<Label> levelNextText;
        Ref<Image> levelNextBar;
        Ref<Label> weaponsText;
    };

    struct FriendInfoPanel {
        Ref<Object> panel;
        Ref<Label> friendName;
        Ref<Label> friendLastActive;
        Ref<ServerRowInfo> friendServerInfo;
        Ref<Object> unfriendConfirmation;
    };

    /// Rows hang from the top left corner of their list.
    static constexpr float rowPitch = 40;
    static constexpr float rowWidth = 550;
    static constexpr int rowsInView = 6;

    static constexpr Color warningColor = Color::red + Color::yellow;
    static constexpr Color successColor = Color::green * 0.8f;

    MPMainMenu();

    /// Hidden while a friend's card is open.
    Ref<Object> mainPanel;
    std::array<Tab, pageCount> pages;
    /// The button is a child of the text.
    Ref<Label> messageText;
    Ref<Object> updateButton;

    Ref<UiRect> serversContainer;
    Template serverRowTemplate;
    Ref<Label> totalPlayersOnline;

    Ref<UiRect> friendsContainer;
    Template friendRowTemplate;
    Ref<Label> totalFriendsOnline;
    FriendInfoPanel friendInfoPanel;

    std::array<TopElements, topListCount> topElements;
    /// By team.
    std::array<StatsElements, 2> teamStats;

    Ref<InputField> nicknameInput;
    Ref<Label> nicknameError;
    Ref<Image> loginButton;
    Ref<Label> loginButtonText;
    Ref<Label> loginMessage;
    /// These two show while the player is not signed in.
    Ref<Image> settingsButtonWarningIcon;
    Ref<Image> settingLoginWarningIcon;
    /// Recommended and legacy.
    std::array<Tab, 2> syncChoices;
    Ref<Label> syncInfo;

    /// No page opens before the login has succeeded.
    void ShowPage(Page page);
    void OpenUpdatePage();

    /// `type` is 1 or 2.
    void ChangeTop(TopList list, int type);

    void SaveMultiplayerName();
    void GSSignButton();
    void ToggleLegacySync(bool legacy);

    // A friend's card, which ignores its buttons while an unfriending is under way.
    void ShowFriendInfo(const FriendRowInfo& friendInfo);
    void HideFriendInfo();
    void ConnectToFriendGame();
    void ShowUnfriendConfirmation();
    void CancelUnfriend();
    void ConfirmUnfriend();

    /// "1.5K" or "2.5M"
    static std::string ShortMoney(std::string_view money);
    /// "2 hours ago"
    static std::string TimeToString(int time);

private:
    /// The buttons of this menu let its panel shine through.
    static constexpr float buttonAlpha = 0.5f;
    static constexpr int friendsUnknown = -1;
    static constexpr char noFriendsText[] = "You don't have any friends yet!";

    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { requestMasterServerData.Stop(); }
    void Update() override;

    void OnMultiplayerLogin(bool successfull);
    /// The message shows only on the two pages that list things.
    void ShowMessage(std::string msg, bool showUpdate = false);
    void HideMessage();

    // Servers
    Routine RequestMasterServerData();
    void ShowServerList(const ServerList& list);
    void ShowNoServerList(bool outdated);
    /// Returns the players on them.
    int FillServerRows(const std::vector<ListedServer>& servers);
    /// None while nobody knows.
    void ShowPlayerTotal(std::optional<int> players);
    const ServerRowInfo* FindServerRow(int id) const;
    static void PlaceRow(UiRect& row, UiRect& container, int index);

    // Friends
    void FillFriendRows(const std::vector<ListedFriend>& friends);
    void ShowFriendTotal(int online);
    void ArrangeFriendRows();
    /// Null when no card is open, or the list no longer has its friend.
    FriendRowInfo* RowOfCard() const;
    bool CardTakesOrders() const { return !sendUnfriendRequest && RowOfCard(); }
    void ShowOnCard(const Object& part);
    void ShowOnCard(std::string note);
    Routine Unfriend(int friendId);

    // Top lists and stats
    Routine LoadTop();
    void UpdateTopLists();
    void UpdateMyStatsPage();

    // Settings
    void UpdateSettingsPage();
    void ShowSignInState();
    void GSSignInResponse(bool succes);
    void GSSignOutResponse(bool succes);
    bool CountNameSave();
    Routine SaveNameOnline(std::string name);

    Page currentPage = GamesList;

    RoutineHandle requestMasterServerData;
    float lastMasterRequest = 0;
    /// The first list of each visit opens past its full servers, which take up this much.
    std::optional<float> firstJump;
    std::vector<Ref<ServerRowInfo>> serversList;

    std::vector<Ref<FriendRowInfo>> friendsList;
    /// After a poll that brought no list the rows are hidden, but an open card goes on working from its own.
    bool friendsAreStale = false;
    int accountTotalFriends = friendsUnknown;
    /// The id of the friend whose card is open. Rows are refilled by every poll, so the card cannot go by its row.
    std::optional<int> currentFriendView;
    RoutineHandle sendUnfriendRequest;

    RoutineHandle loadingTop;
    /// Read once for the life of the menu.
    std::optional<TopLists> topLists;
    std::array<int, topListCount> currentTopTypes{1, 1, 1};

    bool waitingGSResponse = false;
    int nameSaves = 0;
    /// When too many attempts locked the nickname; 0 while it is not locked.
    float nameSaveCooldown = 0;
};

}  // namespace corvadine
