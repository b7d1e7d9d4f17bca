/*
 * Answers the game's web requests with short texts and an HTTP status. `Answer` picks a method by
 * the request's name and verb, and that method checks the fields, finds the account where one is
 * needed, and reads or changes the accounts. The status board supplies the game server's time and
 * its current players. Two request limits, shared by the threads that ask, slow the making of
 * accounts and the filing of reports. Most replies are values in a fixed order, so a value left
 * out or added would shift those after it.
 */
#include "server/web/web_api.h"

#include <fmt/format.h>

#include <algorithm>

#include "net/model/nickname.h"
#include "net/model/saturate.h"
#include "net/model/singleplayer_bounds.h"
#include "net/model/special_items.h"
#include "net/model/web_text.h"
#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "platform/base/unicode.h"
#include "server/accounts/credentials.h"

namespace corvadine::server {
namespace {

using Method = HttpRequest::Method;

// In bytes, after decoding. `Answer` applies it to each field before any method runs.
constexpr std::size_t longestField = 1024;
/// A game-services id is chosen elsewhere, and one shorter than this could be guessed.
constexpr std::size_t shortestUId = 8;
constexpr int topListLength = 10;
constexpr std::int64_t activeSeconds = 7 * 24 * 3600;
/// A client shows a friend as playing until he has been away for this long.
constexpr std::int64_t offlineSeconds = 31;

using namespace std::chrono_literals;
namespace bounds = singleplayer_bounds;

/// A device asks for one account in its life, and a game-services user for one more.
constexpr RequestLimit::Terms accountsPerAddress{20, 30s}, accountsInAll{200, 5s};
/// A game posts ten reports at most in a visit to the city.
constexpr RequestLimit::Terms reportsPerAddress{10, 60s}, reportsInAll{100, 10s};

using Numbers = std::span<const int>;

// Turns a check of one number into a check of a list, as `SaveField` needs. A list that is empty
// or has two numbers does not fit.
template <bool (*fits)(int)>
bool One(Numbers numbers) {
    return numbers.size() == 1 && fits(numbers.front());
}
// The team is fixed as a template argument, which leaves a function of one `int` that `One` can
// take.
template <int team>
bool JobMask(int mask) {
    return bounds::IsJobMask(team, mask);
}

/// A field of an uploaded save, the key under which a login hands it back, and what a real game can hold there.
struct SaveField {
    std::string_view field;
    std::string_view key;
    bool (*fits)(Numbers);
};

// `SaveSingleplayer` goes through these rows in order and stops at the first that does not fit.
// The order is also that of the groups in the stored text.
constexpr SaveField saveFields[] = {
    {"robber_money", "sg_robber_money", One<bounds::IsMoney>},
    {"cop_money", "sg_cop_money", One<bounds::IsMoney>},
    {"robber_weapons", "sg_robber_weapons", bounds::AreWeapons},
    {"cop_weapons", "sg_cop_weapons", bounds::AreWeapons},
    {"robber_s_weapons", "sg_robber_s_weapons", One<AreSpecialItemsValid>},
    {"cop_s_weapons", "sg_cop_s_weapons", One<AreSpecialItemsValid>},
    {"r_jobs_status_1", "r_jobs_status_1", One<JobMask<robbersTeam>>},
    {"r_jobs_status_2", "r_jobs_status_2", One<JobMask<robbersTeam>>},
    {"r_jobs_status_3", "r_jobs_status_3", One<JobMask<robbersTeam>>},
    {"c_jobs_status_1", "c_jobs_status_1", One<JobMask<copsTeam>>},
    {"c_jobs_status_2", "c_jobs_status_2", One<JobMask<copsTeam>>},
    {"c_jobs_status_3", "c_jobs_status_3", One<JobMask<copsTeam>>},
    {"score_achievements", "sg_score_achievements", bounds::AreScores},
};

HttpReply Success() {
    return {std::to_string(webSuccess)};
}
HttpReply BadField(std::string_view field) {
    return {fmt::format("bad or missing field: {}", field), HttpReply::BadRequest};
}
HttpReply UnknownAccount() {
    return {"unknown account", HttpReply::Forbidden};
}
HttpReply NotStored() {
    return {"the accounts are out of order", HttpReply::ServerError};
}
HttpReply TooMany() {
    return {"too many at once; try again later", HttpReply::TooMany};
}

/// A server that listens on every address is reached by whichever name led the client to the web API.
std::string_view ReachableAddress(const GameStatus& game, const HttpRequest& request) {
    // The address goes into a list separated by commas, where a comma inside it would push the
    // port out of its place. The view that is returned points into `game` or `request`, and must
    // not outlive them.
    const bool hostFitsAList = !request.host.empty() && request.host.find(',') == std::string::npos;
    return game.address == "0.0.0.0" && hostFitsAList ? request.host : game.address;
}

// A friend who left 5 seconds ago counts as 31 seconds away, since a smaller number would show him
// as still playing. One who left 400 seconds ago counts as 400.
int SecondsAway(const Account& account, const GameStatus& game) {
    return Contains(game.playing, account.id) ? 0
                                              : Saturate(std::max(game.unixTime - account.lastSeen, offlineSeconds));
}

// A friend with id 12 who is playing gives "12,Red,0,1", the last value being the server he is on.
// Away for 400 seconds, he gives "12,Red,400,0".
std::string FriendEntry(const Account& account, const GameStatus& game) {
    const int away = SecondsAway(account, game);
    return fmt::format("{},{},{},{}", account.id, account.DisplayName(), away, away == 0 ? WebApi::gameServerId : 0);
}

std::string TopGroup(const std::vector<Accounts::Ranked>& top) {
    // The client drops an empty group, which would shift the later ones.
    if (top.empty()) return "{-,0}";
    std::vector<std::string> pairs;
    for (const auto& [name, value] : top) pairs.push_back(fmt::format("{},{}", name, Saturate(value)));
    // The doubled braces print as single ones around the list, as in "{Red,500,Blue,300}".
    return fmt::format("{{{}}}", fmt::join(pairs, ","));
}

}  // namespace

WebApi::WebApi(Accounts& accounts, const StatusBoard& board)
    : accounts(accounts),
      board(board),
      newAccounts(accountsPerAddress, accountsInAll),
      reports(reportsPerAddress, reportsInAll) {}

HttpReply WebApi::Answer(const HttpRequest& request) const {
    struct Route {
        Method method;
        std::string_view name;
        HttpReply (WebApi::*answer)(const HttpRequest&) const;
    };
    static constexpr Route routes[] = {
        {Method::Get, "getid.php", &WebApi::GetId},
        {Method::Post, "client_login.php", &WebApi::ClientLogin},
        {Method::Post, "gslogin.php", &WebApi::GameServicesLogin},
        {Method::Post, "singleplayersave.php", &WebApi::SaveSingleplayer},
        {Method::Get, "masterserver.php", &WebApi::ListServersAndFriends},
        {Method::Get, "unfriend.php", &WebApi::Unfriend},
        {Method::Get, "loadtop.php", &WebApi::LoadTop},
        {Method::Get, "setname.php", &WebApi::SetName},
        {Method::Post, "reportplayer.php", &WebApi::ReportPlayer},
    };

    for (const auto& [key, value] : request.fields) {
        if (value.size() > longestField) return {"a field is too long", HttpReply::BadRequest};
    }
    for (const Route& route : routes) {
        // Name and method must both match, so a known name asked for with the wrong method also
        // ends as not found.
        if (route.name == request.name && route.method == request.method) return (this->*route.answer)(request);
    }
    return {"no such request", HttpReply::NotFound};
}

HttpReply WebApi::GetId(const HttpRequest& request) const {
    // The allowance is used up even if the account then cannot be made.
    if (!newAccounts.Allow(request.clientAddress)) return TooMany();
    const auto uid = NewUId();
    if (!uid || !accounts.Create(*uid)) return NotStored();
    return {fmt::format("{},{}", webSuccess, *uid)};
}

HttpReply WebApi::ClientLogin(const HttpRequest& request) const {
    // Here `multiplayerId` carries the account's uid, not its number, and is enough by itself to
    // name the account.
    const auto account = accounts.Find(request.Field("multiplayerId"));
    if (!account) return UnknownAccount();

    // The game shows him by this name, whatever his game calls him.
    std::string text = account->statsText + fmt::format("(nickname={})", ToWebName(account->DisplayName()));
    if (request.Field("getSingleplayerProgress") == "1") {
        const auto save = accounts.LoadSingleplayer(account->id);
        if (!save) return NotStored();
        // An account without a save gets "(sg_valid=0)" and nothing after it. Otherwise the groups
        // follow just as `SaveSingleplayer` wrote them.
        text += fmt::format("(sg_valid={}){}", save->groups.empty() ? 0 : webSuccess, save->groups);
    }
    return {text};
}

HttpReply WebApi::GameServicesLogin(const HttpRequest& request) const {
    using enum Accounts::SignIn::Kind;
    const std::string_view uid = request.Field("gs_MultiplayerUId");
    if (uid.size() < shortestUId) return BadField("gs_MultiplayerUId");
    std::optional<Accounts::Device> device;
    // A missing field means that there is no device to link. One that is there but is not a number
    // is refused, rather than treated as missing and answered with a fresh account.
    if (request.fields.contains("local_MultiplayerId")) {
        const auto id = ParseInt(request.Field("local_MultiplayerId"));
        if (!id) return UnknownAccount();
        device = Accounts::Device{*id, request.Field("local_MultiplayerUId")};
    }
    // Both ways of signing in a new user make an account: the user's own, or the device's fresh one.
    if (!accounts.Find(uid) && !newAccounts.Allow(request.clientAddress)) return TooMany();

    const Accounts::SignIn signIn = accounts.SignInUser(uid, device);
    switch (signIn.kind) {
    // Only a user who was known before gets his name as a third value. A new link is told by its
    // own code and the id alone.
    case Known: return {fmt::format("{},{},{}", webSuccess, signIn.account->id, signIn.account->DisplayName())};
    case Linked:
    case Created: return {fmt::format("{},{}", webNewlyLinked, signIn.account->id)};
    case UnknownDevice: return UnknownAccount();
    case Failed: break;
    }
    return NotStored();
}

HttpReply WebApi::SaveSingleplayer(const HttpRequest& request) const {
    const auto account = accounts.Find(request.Field("multiplayerId"));
    if (!account) return UnknownAccount();

    // A progress that is missing or unreadable becomes 0, and is then judged as a 0 that was sent.
    Accounts::SingleplayerSave save{.progress = ParseInt(request.Field("progress")).value_or(0)};
    if (!bounds::IsProgress(save.progress)) return BadField("progress");
    save.groups = fmt::format("(progress={})", save.progress);
    // The text is built in full before anything is stored, so one bad field leaves the earlier
    // save as it was.
    for (const SaveField& field : saveFields) {
        const auto numbers = ReadIntList(request.Field(field.field));
        if (!numbers || !field.fits(*numbers)) return BadField(field.field);
        // The text is written anew from the numbers that were read, not copied from the request. A
        // `robber_money` of 500 becomes "(sg_robber_money=500)".
        save.groups += fmt::format("({}={})", field.key, JoinInts(*numbers));
    }
    switch (accounts.SaveSingleplayer(account->id, save)) {
    case Accounts::Outcome::Done: return Success();
    case Accounts::Outcome::Refused: return {"a later save has been taken", HttpReply::Conflict};
    case Accounts::Outcome::Failed: break;
    }
    return NotStored();
}

HttpReply WebApi::ListServersAndFriends(const HttpRequest& request) const {
    if (request.Field("action") != "get") return BadField("action");
    // A missing or unreadable version differs from any number, and so gets the same answer. It
    // goes out with the status `Ok`, as a reply and not an error.
    if (ParseInt(request.Field("version")) != clientVersion) return {"update"};
    const auto account = Authenticate(request, "pid", "aid");
    if (!account) return UnknownAccount();

    // One copy serves the whole reply. The game's thread may post a new status meanwhile, and the
    // player count, the order and the entries would then disagree.
    const GameStatus game = board.Read();
    std::vector<Account> friends = accounts.FriendsOf(account->id);
    // Friends who are playing come first with 0, and then those seen most recently.
    std::ranges::sort(friends, {}, [&](const Account& other) { return SecondsAway(other, game); });
    // The fixed part ends with the number of friends, and that many entries of four values follow.
    std::string text =
        fmt::format("{},1,{},{},{},{},Cops and Robbers,{},{},{}", webSuccess, gameServerId, game.name,
                    game.playing.size(), maxPlayers, ReachableAddress(game, request), game.port, friends.size());
    for (const Account& other : friends) text += ',' + FriendEntry(other, game);
    return {text};
}

HttpReply WebApi::Unfriend(const HttpRequest& request) const {
    const auto account = Authenticate(request, "pid", "aid");
    if (!account) return UnknownAccount();
    const auto otherId = ParseInt(request.Field("fid"));
    if (!otherId) return BadField("fid");
    return accounts.Unfriend(account->id, *otherId) ? Success() : NotStored();
}

HttpReply WebApi::LoadTop(const HttpRequest& request) const {
    using enum Accounts::Ranking;
    if (ParseInt(request.Field("version")) != clientVersion) return BadField("version");
    // Each ranking comes twice: of everybody, and of those who have played lately.
    const std::int64_t lately = board.Read().unixTime - activeSeconds;
    std::string text;
    // The groups carry no titles, so this order is what tells them apart: money of everybody,
    // money of the recent players, and then the same pair for each kind of kills. A start of 0
    // leaves nobody out.
    for (Accounts::Ranking ranking : {Money, RobberKills, CopKills}) {
        text += TopGroup(accounts.Top(ranking, 0, topListLength));
        text += TopGroup(accounts.Top(ranking, lately, topListLength));
    }
    return {text};
}

HttpReply WebApi::SetName(const HttpRequest& request) const {
    const auto account = Authenticate(request, "accountId", "accountUId");
    if (!account) return UnknownAccount();
    const std::string_view nickname = request.Field("nickname");
    // The form of the name is checked here, while `Rename` finds out whether another player has
    // it.
    if (!IsGoodNickname(nickname)) return BadField("nickname");
    switch (accounts.Rename(account->id, nickname)) {
    case Accounts::Outcome::Done: return {fmt::format("{},1", webSuccess)};
    case Accounts::Outcome::Refused: return {"another player goes by that name", HttpReply::Conflict};
    case Accounts::Outcome::Failed: break;
    }
    return NotStored();
}

HttpReply WebApi::ReportPlayer(const HttpRequest& request) const {
    // He is known by his account, not by the name that his game gives.
    const auto reporter = Authenticate(request, "pid", "aid");
    if (!reporter) return UnknownAccount();
    const auto reported = accounts.FindByName(request.Field("reportedName"));
    if (!reported) return BadField("reportedName");
    const std::string_view reason = request.Field("reason");
    // Counted in UTF-16 units rather than bytes: an emoji of four bytes in UTF-8 counts as 2.
    const int length = Utf16Length(reason);
    if (length < shortestReportReason || length > longestReportReason) return BadField("reason");
    // Asked last, so that a report turned down for its fields does not use up the allowance.
    if (!reports.Allow(request.clientAddress)) return TooMany();

    // The names go in beside the ids as they are now, since a player can change his name later
    // through `SetName`.
    const Accounts::Report report{reporter->id, reporter->DisplayName(), reported->id, reported->DisplayName(),
                                  std::string(reason)};
    return accounts.AddReport(report) ? Success() : NotStored();
}

std::optional<Account> WebApi::Authenticate(const HttpRequest& request, std::string_view idField,
                                            std::string_view uidField) const {
    // The uid finds the account, and the number must then be that account's own. A missing or
    // unreadable number is an empty optional, which equals no id, so the request is turned down.
    auto account = accounts.Find(request.Field(uidField));
    return account && ParseInt(request.Field(idField)) == account->id ? account : std::nullopt;
}

}  // namespace corvadine::server
