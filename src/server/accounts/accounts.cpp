/*
 * Keeps accounts, friendships, single-player saves and player reports in one SQLite file. Open
 * creates the tables and lets Upgrade bring older files to the same shape before a caller gets the
 * object. From then on statements pass through Query, which takes the mutex and logs a failure;
 * Rows and Execute are simpler views of its result. SignInUser, Rename and Together hold the same
 * recursive mutex across several statements, so that another thread cannot come between a check
 * and the write that rests on it. Names are compared by their NameKey, and logins by the digest of
 * a UId.
 */
#include "server/accounts/accounts.h"

#include <algorithm>

#include "net/model/mp_unpack_player_stats.h"
#include "net/model/nickname.h"
#include "platform/base/log.h"
#include "server/accounts/credentials.h"
#include "server/accounts/name_key.h"

namespace corvadine::server {
namespace {

constexpr std::int64_t reportsKept = 10000;
constexpr std::int64_t friendsListed = 500;

constexpr std::string_view schema[] = {
    // `name_key` is the nickname as players read it.
    R"(CREATE TABLE IF NOT EXISTS accounts (
           id INTEGER PRIMARY KEY AUTOINCREMENT, uid_digest TEXT UNIQUE NOT NULL, nickname TEXT, stats TEXT,
           last_seen INTEGER, money INTEGER, robber_kills INTEGER, cop_kills INTEGER,
           save_progress INTEGER, save_groups TEXT, name_key TEXT))",
    // A friendship is two rows, one for each side.
    "CREATE TABLE IF NOT EXISTS friends (account INTEGER, friend INTEGER, PRIMARY KEY (account, friend))",
    R"(CREATE TABLE IF NOT EXISTS reports (
           id INTEGER PRIMARY KEY, reporter TEXT, reported TEXT, reason TEXT, reporter_id INTEGER, reported_id INTEGER))",
};

/// Files from before names were keyed lack these.
constexpr std::pair<std::string_view, std::string_view> laterColumns[] = {
    {"accounts", "name_key TEXT"},
    {"reports", "reporter_id INTEGER"},
    {"reports", "reported_id INTEGER"},
};

/// From the columns id, nickname, stats and last_seen.
Account ToAccount(const Database::Row& row) {
    Account account{static_cast<int>(row.Integer(0)), row.Text(1), row.Text(2), row.Integer(3)};
    // An account is created without stats, so the text of a fresh progression is made up on
    // reading, not stored.
    if (account.statsText.empty()) account.statsText = MPUnpackPlayerStats::Pack(account.id, MPPlayerStats());
    return account;
}

std::string_view ColumnOf(Accounts::Ranking ranking) {
    constexpr std::string_view columns[] = {"money", "robber_kills", "cop_kills"};
    // The order of the names must follow that of the enumerators in Ranking: RobberKills is 1 and
    // picks "robber_kills".
    return columns[static_cast<int>(ranking)];
}

}  // namespace

std::string Account::DisplayName() const {
    return nickname.empty() ? fmt::format("Player{}", id) : nickname;
}

MPPlayerStats Account::Stats() const {
    MPPlayerStats stats;
    std::string unused;
    MPUnpackPlayerStats::Unpack(statsText, stats, unused);
    return stats;
}

bool IsGoodNickname(std::string_view name) {
    // The name rule lets line breaks through, which no reply may end in.
    return NameCheck(name) && std::ranges::none_of(name, [](char c) { return c < ' '; });
}

Result<std::unique_ptr<Accounts>> Accounts::Open(const std::filesystem::path& folder) {
    // A player who is told that his progress is kept must never lose it.
    auto database = Database::Open(folder / "accounts.db", Database::Durability::Committed);
    if (!database) return database.failure();
    for (std::string_view table : schema) {
        if (!(*database)->Execute(table)) return Failure{"cannot set up the accounts: " + (*database)->Error()};
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Accounts> accounts(new Accounts(std::move(*database)));
    if (!accounts->Upgrade()) return Failure{"cannot set up the accounts: " + accounts->database->Error()};
    return accounts;
}

bool Accounts::Upgrade() {
    // The order matters: the keys need their column, and the unique index can be built only once
    // KeyNicknames has left no two accounts with one key. Accounts without a name hold NULL there,
    // which SQLite does not count as a duplicate. In one transaction, a failed step does not leave
    // a half-upgraded file.
    return database->Transaction([&] {
        return std::ranges::all_of(laterColumns,
                                   [&](const auto& later) { return AddColumn(later.first, later.second); }) &&
               KeyNicknames() &&
               database->Execute("CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_name ON accounts (name_key)");
    });
}

bool Accounts::AddColumn(std::string_view table, std::string_view column) {
    // The column's name is what stands before the first space: "name_key TEXT" gives "name_key".
    const std::string_view name = column.substr(0, column.find(' '));
    const auto found = database->Query(fmt::format("SELECT 1 FROM pragma_table_info('{}') WHERE name = ?", table),
                                       {std::string(name)});
    // SQLite has no IF NOT EXISTS for ADD COLUMN and fails on a column that is there, hence the
    // look beforehand. That also lets the upgrade run at each opening.
    return found && (!found->empty() || database->Execute(fmt::format("ALTER TABLE {} ADD COLUMN {}", table, column)));
}

/// Names chosen before they were keyed may read the same as others. The first to choose one keeps it, and the others
/// go by their stand-ins until they choose again.
bool Accounts::KeyNicknames() {
    // Rows that have a key are passed over, so a second run finds nothing to do. Going by id puts
    // the older account first, and so decides who keeps a disputed name.
    const auto rows = database->Query(
        "SELECT id, nickname FROM accounts WHERE name_key IS NULL AND ifnull(nickname, '') <> '' ORDER BY id");
    if (!rows) return false;
    for (const Database::Row& row : *rows) {
        const std::int64_t id = row.Integer(0);
        const std::string key = NameKey(row.Text(1));
        const auto holder = database->Query("SELECT 1 FROM accounts WHERE name_key = ?", {key});
        if (!holder) return false;
        const bool free = holder->empty() && (!IsStandInKey(key) || key == StandInKey(static_cast<int>(id)));
        if (!free)
            LogWarning("account {} no longer goes by \"{}\", which reads the same as another's name", id, row.Text(1));
        const bool done = free ? database->Execute("UPDATE accounts SET name_key = ? WHERE id = ?", {key, id})
                               : database->Execute("UPDATE accounts SET nickname = NULL WHERE id = ?", {id});
        if (!done) return false;
    }
    return true;
}

std::optional<Account> Accounts::Create(std::string_view uid) {
    // The row is read back to learn the id that SQLite gave it. A UId that already has an account
    // breaks the UNIQUE rule, so the insert fails and nothing is returned.
    return Execute("INSERT INTO accounts (uid_digest) VALUES (?)", {DigestOf(uid)}) ? Find(uid) : std::nullopt;
}

std::optional<Account> Accounts::Find(std::string_view uid) {
    const auto rows = Rows("SELECT id, nickname, stats, last_seen FROM accounts WHERE uid_digest = ?", {DigestOf(uid)});
    return rows.empty() ? std::nullopt : std::optional(ToAccount(rows.front()));
}

std::optional<Account> Accounts::FindByName(std::string_view name) {
    const std::string key = NameKey(name);
    auto rows = Rows("SELECT id, nickname, stats, last_seen FROM accounts WHERE name_key = ?", {key});
    if (const std::optional<int> standIn = StandInOf(key); rows.empty() && standIn) {
        rows = Rows("SELECT id, nickname, stats, last_seen FROM accounts WHERE id = ? AND ifnull(nickname, '') = ''",
                    {*standIn});
    }
    return rows.empty() ? std::nullopt : std::optional(ToAccount(rows.front()));
}

Accounts::SignIn Accounts::SignInUser(std::string_view userId, const std::optional<Device>& device) {
    using enum SignIn::Kind;
    // Whoever asks second must see what the first has done, or two sign-ins could both take one device's account.
    const std::scoped_lock lock(mutex);
    if (auto known = Find(userId)) return {Known, std::move(known)};
    if (!device) {
        auto created = Create(userId);
        return {created ? Created : Failed, std::move(created)};
    }
    auto account = Find(device->uid);
    // The UId and the id must both fit. A wrong id gets the same answer as an unknown UId.
    if (!account || account->id != device->id) return {UnknownDevice};
    // The device's account passes to the user by a change of digest, so it keeps its id, stats and
    // friends. Only then is the device's UId free for a new empty account, since `uid_digest` is
    // unique. Were one step kept without the other, the device would be left with no account.
    const bool linked = database->Transaction([&] {
        return Execute("UPDATE accounts SET uid_digest = ? WHERE id = ?", {DigestOf(userId), account->id}) &&
               Create(device->uid);
    });
    return linked ? SignIn{Linked, std::move(account)} : SignIn{Failed};
}

Accounts::Outcome Accounts::Rename(int id, std::string_view nickname) {
    const std::string key = NameKey(nickname);
    const std::scoped_lock lock(mutex);
    // Account 7 may call itself "PLAYER7" but not "Player8", even if account 8 goes by another
    // name now or does not exist yet.
    if (IsStandInKey(key) && key != StandInKey(id)) return Outcome::Refused;
    // The account's own row is left out, so that a player can change just the case or accents of
    // his name.
    const auto holders = Query("SELECT id FROM accounts WHERE name_key = ? AND id <> ?", {key, id});
    if (!holders) return Outcome::Failed;
    if (!holders->empty()) return Outcome::Refused;
    return Execute("UPDATE accounts SET nickname = ?, name_key = ? WHERE id = ?", {std::string(nickname), key, id})
               ? Outcome::Done
               : Outcome::Failed;
}

bool Accounts::SaveStats(int id, const MPPlayerStats& stats, std::int64_t unixTime) {
    // Money and kills are also in the packed text; the separate columns are there for Top to sort
    // by. The sum of both purses is taken in 64 bits, so it cannot overflow an int. An id that
    // matches no row still counts as success.
    return Execute(
        "UPDATE accounts SET stats = ?, last_seen = ?, money = ?, robber_kills = ?, cop_kills = ? WHERE id = ?",
        {MPUnpackPlayerStats::Pack(id, stats), unixTime, std::int64_t{stats.robberMoney} + stats.copMoney,
         stats.robberKills, stats.copKills, id});
}

void Accounts::Together(const std::function<void()>& work) {
    // Holding the mutex throughout keeps other threads' statements out of this transaction. Calls
    // that `work` makes on this object lock it again from the same thread, which is why the mutex
    // is recursive.
    const std::scoped_lock lock(mutex);
    if (!database->Transaction([&] {
            work();
            return true;
        })) {
        LogError("the accounts could not be written: {}", database->Error());
    }
}

std::vector<Accounts::Ranked> Accounts::Top(Ranking ranking, std::int64_t since, int count) {
    // A column name cannot be bound as a parameter, so it is formatted in. Accounts whose stats
    // were never saved have a NULL `last_seen`, which fails the comparison and keeps them off the
    // list. Ties go to the lower id, which keeps the order steady between calls.
    const std::string sql = fmt::format(
        "SELECT id, nickname, {0} FROM accounts WHERE last_seen >= ? ORDER BY {0} DESC, id LIMIT ?", ColumnOf(ranking));
    std::vector<Ranked> top;
    for (const Database::Row& row : Rows(sql, {since, count})) {
        const Account account{.id = static_cast<int>(row.Integer(0)), .nickname = row.Text(1)};
        top.push_back({account.DisplayName(), row.Integer(2)});
    }
    return top;
}

Accounts::Outcome Accounts::SaveSingleplayer(int id, const SingleplayerSave& save) {
    // Uploads can overtake each other, and an older one must not replace a newer.
    const auto saved = Query(
        "UPDATE accounts SET save_progress = ?1, save_groups = ?2 "
        "WHERE id = ?3 AND ifnull(save_progress, 0) <= ?1 RETURNING id",
        {save.progress, save.groups, id});
    return !saved ? Outcome::Failed : saved->empty() ? Outcome::Refused : Outcome::Done;
}

std::optional<Accounts::SingleplayerSave> Accounts::LoadSingleplayer(int id) {
    const auto rows = Rows("SELECT save_progress, save_groups FROM accounts WHERE id = ?", {id});
    // Also the result of a failed read, which Rows does not tell apart from an unknown account.
    if (rows.empty()) return std::nullopt;
    return SingleplayerSave{static_cast<int>(rows.front().Integer(0)), rows.front().Text(1)};
}

bool Accounts::Befriend(int id, int otherId) {
    // Both rows go in with one statement, so a friendship cannot end up one-sided. IGNORE makes
    // befriending a friend again a success.
    return Execute("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", {id, otherId});
}

bool Accounts::Unfriend(int id, int otherId) {
    return Execute("DELETE FROM friends WHERE (account = ?1 AND friend = ?2) OR (account = ?2 AND friend = ?1)",
                   {id, otherId});
}

bool Accounts::AreFriends(int id, int otherId) {
    // One direction is enough, as Befriend and Unfriend write both.
    return !Rows("SELECT 1 FROM friends WHERE account = ? AND friend = ?", {id, otherId}).empty();
}

std::vector<Account> Accounts::FriendsOf(int id) {
    const auto rows = Rows(
        "SELECT id, nickname, stats, last_seen FROM accounts JOIN friends ON friend = id "
        "WHERE account = ? ORDER BY last_seen DESC, id LIMIT ?",
        {id, friendsListed});
    std::vector<Account> friends;
    std::ranges::transform(rows, std::back_inserter(friends), ToAccount);
    return friends;
}

bool Accounts::AddReport(const Report& report) {
    // New ids follow the highest, and the highest is not deleted, so a distance in ids serves as a
    // count. When report 10005 comes in, ids up to 5 go and 10000 remain.
    return Execute("INSERT INTO reports (reporter_id, reporter, reported_id, reported, reason) VALUES (?, ?, ?, ?, ?)",
                   {report.reporterId, report.reporterName, report.reportedId, report.reportedName, report.reason}) &&
           Execute("DELETE FROM reports WHERE id <= (SELECT max(id) FROM reports) - ?", {reportsKept});
}

std::vector<Accounts::Report> Accounts::Reports() {
    std::vector<Report> reports;
    for (const Database::Row& row :
         Rows("SELECT reporter_id, reporter, reported_id, reported, reason FROM reports ORDER BY id")) {
        reports.push_back({static_cast<int>(row.Integer(0)), row.Text(1), static_cast<int>(row.Integer(2)), row.Text(3),
                           row.Text(4)});
    }
    return reports;
}

std::optional<std::vector<Database::Row>> Accounts::Query(std::string_view sql, Parameters parameters) {
    // The lock is held until the error has been read, so that the message belongs to this
    // statement and not to another thread's.
    const std::scoped_lock lock(mutex);
    auto rows = database->Query(sql, parameters);
    if (!rows) LogError("the accounts could not be read or written: {}", database->Error());
    return rows;
}

std::vector<Database::Row> Accounts::Rows(std::string_view sql, Parameters parameters) {
    // A failure becomes an empty list here. Callers that must tell the two apart, such as Rename,
    // use Query.
    return Query(sql, parameters).value_or(std::vector<Database::Row>());
}

}  // namespace corvadine::server
