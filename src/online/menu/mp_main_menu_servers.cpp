/*
 * Polls the master server and turns each reply into rows, totals and messages.
 * RequestMasterServerData loops until OnDisable stops it: it asks, shows the list or the lack of
 * one, and sleeps. One reply feeds both the server and the friends page, with ShowServerList
 * passing the friends on to FillFriendRows. Rows are reused from poll to poll, and spare ones are
 * hidden.
 */
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "net/model/saturate.h"
#include "online/menu/mp_main_menu.h"
#include "online/menu/server_row_info.h"
#include "platform/base/lists.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

constexpr float masterRefreshInterval = 15;
/// Holds back a poll that would follow the last too closely, as when the menu is opened again.
constexpr float earlyPollDelay = 5;

constexpr char serversProblem[] = "There are some problems with the servers!\nPlease try again a bit later!";

}  // namespace

Routine MPMainMenu::RequestMasterServerData() {
    // Arms the opening jump: FillServerRows adds to it, and ShowServerList uses it up.
    firstJump = 0;
    while (true) {
        // Reopening the menu 4 seconds after a request waits 5 more and asks at 9. Later rounds
        // have already slept the full interval.
        if (Time::Now() - lastMasterRequest < masterRefreshInterval) co_await Seconds(earlyPollDelay);
        lastMasterRequest = Time::Now();
        PlayerData& profile = *PlayerData::Instance();
        const WebRequest request =
            MPClient::Instance()->WebGet("masterserver.php", {{"action", "get"},
                                                              {"version", MPClient::version},
                                                              {"pid", profile.GetMultiplayerId()},
                                                              {"aid", profile.GetMultiplayerUId()}});
        co_await request;

        // Has to precede both branches, since either may put up a message of its own.
        HideMessage();
        if (const auto list = request.Failed() ? std::nullopt : ReadServerList(request.Text())) {
            ShowServerList(*list);
        } else {
            // The reply "update" is too short for a sound list, so it ends up here too.
            ShowNoServerList(!request.Failed() && request.Text() == "update");
        }
        co_await Seconds(masterRefreshInterval);
        // Pages that list nothing double the pause to 30 seconds. The page is looked at once,
        // after the first 15.
        if (currentPage != GamesList && currentPage != Friends) co_await Seconds(masterRefreshInterval);
    }
}

void MPMainMenu::ShowServerList(const ServerList& list) {
    const bool noServers = list.servers.empty();
    const int players = FillServerRows(list.servers);
    // Nobody on a listed server is a count; no server is no count at all.
    ShowPlayerTotal(noServers ? std::nullopt : std::optional(players));
    // Must follow FillServerRows: an open card is redrawn here and looks for its friend's server
    // among those rows.
    FillFriendRows(list.friends);
    // With neither servers nor friends in the reply, the number counts as unknown, not as 0.
    // ShowFriendTotal depends on this value.
    accountTotalFriends = noServers && list.friends.empty() ? friendsUnknown : Count(list.friends);
    ShowFriendTotal(static_cast<int>(std::ranges::count_if(list.friends, &ListedFriend::IsOnline)));

    if (noServers) ShowMessage(serversProblem);
    // Cannot replace the message above, because without servers the total is never 0.
    if (currentPage == Friends && accountTotalFriends == 0) ShowMessage(noFriendsText);
    pages[GamesList].panel->SetActive(currentPage == GamesList && !noServers);
    pages[Friends].panel->SetActive(currentPage == Friends && accountTotalFriends != 0);

    if (firstJump && currentPage == GamesList && !noServers) {
        // With 10 servers the furthest scroll is (10 - 6) * 40 = 160. Three full ones give a jump
        // of 120, which is kept; eight give 320, which is cut to 160.
        const float furthest = static_cast<float>(Count(list.servers) - rowsInView) * rowPitch;
        if (*firstJump > 0) {
            serversContainer->SetAnchoredPosition(
                {serversContainer->AnchoredPosition().x, std::min(*firstJump, furthest)});
        }
        firstJump.reset();
    }
}

void MPMainMenu::ShowNoServerList(bool outdated) {
    FillServerRows({});
    ShowPlayerTotal(std::nullopt);
    friendsAreStale = true;
    ShowMessage(outdated ? "New version available!" : serversProblem, outdated);
    for (const Page page : {GamesList, Friends}) pages[page].panel->SetActive(false);
}

int MPMainMenu::FillServerRows(const std::vector<ListedServer>& servers) {
    while (serversList.size() < servers.size()) {
        serversList.emplace_back(Instantiate(serverRowTemplate, &serversContainer->object()).Get<ServerRowInfo>());
    }
    int players = 0;
    for (int i = 0; i < Count(serversList); ++i) {
        ServerRowInfo& row = *serversList[i];
        row.object().SetActive(HasIndex(servers, i));
        if (!HasIndex(servers, i)) continue;
        row.UpdateServerRowInfo(servers[i]);
        PlaceRow(*row.mainRect, *serversContainer, i);
        // The counts come from outside, and a plain sum could overflow.
        players = SaturatingAdd(players, servers[i].players);
        if (firstJump && servers[i].IsFull()) *firstJump += rowPitch;
    }
    return players;
}

void MPMainMenu::ShowPlayerTotal(std::optional<int> players) {
    totalPlayersOnline->SetText((players ? std::to_string(*players) : "-") + " Total players online");
}

const ServerRowInfo* MPMainMenu::FindServerRow(int id) const {
    const auto found =
        std::ranges::find_if(serversList, [id](const ServerRowInfo* row) { return row->Server().id == id; });
    return found != serversList.end() ? found->get() : nullptr;
}

void MPMainMenu::PlaceRow(UiRect& row, UiRect& container, int index) {
    // Index 2 gives a bottom of 120, the row's y at -100 and a container height of 120. The last
    // call decides the height, so rows must be placed in ascending order.
    const float bottom = static_cast<float>(index + 1) * rowPitch;
    row.SetAnchoredPosition({rowWidth / 2, rowPitch / 2 - bottom});
    container.SetHeight(bottom);
}

}  // namespace corvadine
