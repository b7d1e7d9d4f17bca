/*
 * Keeps the friends list and the card that opens on one friend. Each poll refills the rows in
 * place through FillFriendRows, so the card remembers its friend by id and RowOfCard looks up the
 * row afresh. If that friend is gone, the card closes. While an unfriend request runs,
 * sendUnfriendRequest blocks opening, redrawing and closing the card as well as its buttons, and
 * Unfriend has to clear it before it can close the card.
 */
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "online/menu/friend_row_info.h"
#include "online/menu/mp_main_menu.h"
#include "online/menu/server_row_info.h"
#include "platform/base/lists.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

/// Only rows this near the top of the view are active, so that a long list costs little.
constexpr float activeReach = 400;

}  // namespace

void MPMainMenu::Update() {
    if (!friendsContainer->object().IsActive()) return;
    for (const FriendRowInfo* row : friendsList) {
        // Adds the scroll offset to the row's own. With the container at y 0, row 9 lies at -380
        // and is active, and row 10 at -420 is not; scrolling by 400 brings row 10 to -20.
        const float fromView = friendsContainer->AnchoredPosition().y + row->mainRect->AnchoredPosition().y;
        row->object().SetActive(row->used && !friendsAreStale && std::abs(fromView) <= activeReach);
    }
}

void MPMainMenu::FillFriendRows(const std::vector<ListedFriend>& friends) {
    friendsAreStale = false;
    // Rows are only ever added here. Those beyond the new list are marked unused below and wait
    // for a longer one.
    while (friendsList.size() < friends.size()) {
        friendsList.emplace_back(Instantiate(friendRowTemplate, &friendsContainer->object()).Get<FriendRowInfo>());
    }
    for (int i = 0; i < Count(friendsList); ++i) {
        friendsList[i]->used = HasIndex(friends, i);
        if (friendsList[i]->used) friendsList[i]->UpdateFriendRowInfo(*this, friends[i]);
    }
    ArrangeFriendRows();
    if (const FriendRowInfo* row = RowOfCard()) {
        ShowFriendInfo(*row);
    } else {
        HideFriendInfo();
    }
}

void MPMainMenu::ArrangeFriendRows() {
    int index = 0;
    for (const FriendRowInfo* row : friendsList) {
        if (row->used) {
            // The index counts used rows only, which closes the gap an unfriended row leaves.
            PlaceRow(*row->mainRect, *friendsContainer, index++);
        } else {
            row->object().SetActive(false);
        }
    }
}

// Reads accountTotalFriends, so the caller must set that first.
void MPMainMenu::ShowFriendTotal(int online) {
    const int tens = online / 10;
    // For 25 online, tens is 2, the width 180 and x -115. Moving by half the growth keeps the
    // right edge still if the pivot is centred.
    const float extraWidth = 5 * static_cast<float>(tens);
    totalFriendsOnline->rect().SetAnchoredPosition({-110 - extraWidth / 2, 38});
    totalFriendsOnline->rect().SetSizeDelta({170 + extraWidth, 40});
    totalFriendsOnline->SetText((accountTotalFriends == friendsUnknown ? "-" : std::to_string(online)) +
                                " Friends online");
}

FriendRowInfo* MPMainMenu::RowOfCard() const {
    for (FriendRowInfo* row : friendsList) {
        // An empty optional equals no id, so nothing matches while no card is open. Unused rows
        // still hold their last friend, hence the test of used.
        if (row->used && row->Friend().id == currentFriendView) return row;
    }
    return nullptr;
}

void MPMainMenu::ShowFriendInfo(const FriendRowInfo& friendInfo) {
    // A poll may land here during an unfriend request and must not replace its "Please wait!".
    if (sendUnfriendRequest) return;
    const ListedFriend& person = friendInfo.Friend();
    currentFriendView = person.id;
    const Label& status = *friendInfo.friendStatus;
    friendInfoPanel.friendName->SetText(friendInfo.friendName->Text() + "\n" +
                                        Colored(status.Text(), status.GetColor()));

    if (!person.IsOnline()) {
        ShowOnCard("Last Active: " + TimeToString(person.lastActive));
    } else if (const ServerRowInfo* row = FindServerRow(person.serverId)) {
        friendInfoPanel.friendServerInfo->UpdateServerRowInfo(row->Server());
        ShowOnCard(friendInfoPanel.friendServerInfo->object());
    } else {
        ShowOnCard("Version does not match!");
    }
    mainPanel->SetActive(false);
    friendInfoPanel.panel->SetActive(true);
}

void MPMainMenu::HideFriendInfo() {
    if (sendUnfriendRequest) return;
    currentFriendView.reset();
    friendInfoPanel.panel->SetActive(false);
    mainPanel->SetActive(true);
}

/// The card has room for one of its three parts.
void MPMainMenu::ShowOnCard(const Object& part) {
    const FriendInfoPanel& card = friendInfoPanel;
    for (Object* each :
         {&card.friendLastActive->object(), &card.friendServerInfo->object(), card.unfriendConfirmation.get()}) {
        // Parts are told apart by address; an object that is none of the three would hide them
        // all.
        each->SetActive(each == &part);
    }
}

void MPMainMenu::ShowOnCard(std::string note) {
    friendInfoPanel.friendLastActive->SetText(std::move(note));
    ShowOnCard(friendInfoPanel.friendLastActive->object());
}

void MPMainMenu::ConnectToFriendGame() {
    // This also guarantees that RowOfCard() is not null in the next line.
    if (!CardTakesOrders()) return;
    if (const ServerRowInfo* row = FindServerRow(RowOfCard()->Friend().serverId)) row->ConnectToServer();
}

void MPMainMenu::ShowUnfriendConfirmation() {
    if (CardTakesOrders()) ShowOnCard(*friendInfoPanel.unfriendConfirmation);
}

void MPMainMenu::CancelUnfriend() {
    if (CardTakesOrders()) ShowFriendInfo(*RowOfCard());
}

void MPMainMenu::ConfirmUnfriend() {
    if (CardTakesOrders()) sendUnfriendRequest = Run(Unfriend(*currentFriendView));
}

Routine MPMainMenu::Unfriend(int friendId) {
    ShowOnCard("Please wait!");
    PlayerData& profile = *PlayerData::Instance();
    const WebRequest request = MPClient::Instance()->WebGet(
        "unfriend.php", {{"pid", profile.GetMultiplayerId()}, {"aid", profile.GetMultiplayerUId()}, {"fid", friendId}});
    co_await request;

    // Cleared first, because HideFriendInfo returns early while it is set.
    sendUnfriendRequest = {};
    // Polls may have refilled the rows during the wait, so the row is looked up only now.
    FriendRowInfo* row = RowOfCard();
    // If a poll dropped the friend meanwhile, there is no row to report on and the card just
    // closes.
    if (row && (request.Failed() || request.Text() != std::to_string(webSuccess))) co_return ShowOnCard("ERROR");
    if (row) row->used = false;
    ArrangeFriendRows();
    HideFriendInfo();
}

std::string MPMainMenu::TimeToString(int time) {
    constexpr std::pair<int, const char*> units[] = {{86400, "days"}, {3600, "hours"}, {60, "minutes"}};
    for (const auto& [seconds, name] : units) {
        // Rounds up, so the number is at least 2 and the plural fits: 60 stays "60 seconds ago",
        // 61 gives 60 / 60 + 1 = "2 minutes ago", and 3601 gives "2 hours ago".
        if (time > seconds) return fmt::format("{} {} ago", (time - 1) / seconds + 1, name);
    }
    return fmt::format("{} seconds ago", time);
}

}  // namespace corvadine
