#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/model/mp_player_stats.h"
#include "platform/storage/database.h"

namespace corvadine::server {

struct Account {
    /// The nickname, or a stand-in for one who has none.
    std::string DisplayName() const;
    MPPlayerStats Stats() const;

    int id = 0;
    /// Empty until he has chosen one.
    std::string nickname;
    /// The progression as the web API hands it out.
    std::string statsText;
    /// Unix time.
    std::int64_t lastSeen = 0;
};

/// Whether a name is fit to be stored, and to stand in the web API's lists.
bool IsGoodNickname(std::string_view name);

/// Everything that the web API and the game server remember. Any thread may use it. What is written has reached the
/// file when the call returns; a failure is logged, and reads as false or as nothing found.
class Accounts {
public:
    enum class Ranking { Money, RobberKills, CopKills };

    struct Ranked {
        std::string name;
        std::int64_t value;
    };

    /// What a write came to. A refusal is the rule's; a failure is the file's, such as a full disk.
    enum class Outcome { Done, Refused, Failed };

    struct SingleplayerSave {
        /// The upload's number.
        int progress = 0;
        /// The "(key=value)" groups that a login hands back.
        std::string groups;
    };

    /// A device account, as its owner names it.
    struct Device {
        int id = 0;
        std::string_view uid;
    };

    struct SignIn {
        enum class Kind { Known, Linked, Created, UnknownDevice, Failed };

        Kind kind = Kind::Failed;
        /// For the first three kinds.
        std::optional<Account> account{};
    };

    struct Report {
        int reporterId = 0;
        std::string reporterName;
        int reportedId = 0;
        std::string reportedName, reason;

        bool operator==(const Report&) const = default;
    };

    static Result<std::unique_ptr<Accounts>> Open(const std::filesystem::path& folder);

    /// Makes an empty account that this UId logs in to.
    std::optional<Account> Create(std::string_view uid);
    std::optional<Account> Find(std::string_view uid);
    /// The account that goes by this name, or by one that reads the same.
    std::optional<Account> FindByName(std::string_view name);
    /// In one step: the account of a game-services user who has one; otherwise the device's account, which the device
    /// is given a fresh one in place of; or, without a device, a new account.
    SignIn SignInUser(std::string_view userId, const std::optional<Device>& device);

    /// Refused when another account's name, or its stand-in, reads the same.
    Outcome Rename(int id, std::string_view nickname);
    bool SaveStats(int id, const MPPlayerStats& stats, std::int64_t unixTime);
    /// Runs `work` as one transaction, so that its writes wait for the disk once rather than once each. They have
    /// reached the file when it returns.
    void Together(const std::function<void()>& work);
    /// The best of those who have played since that Unix time.
    std::vector<Ranked> Top(Ranking ranking, std::int64_t since, int count);

    /// Refused when a save with a higher number has been taken.
    Outcome SaveSingleplayer(int id, const SingleplayerSave& save);
    /// A progress of 0 when there is none.
    std::optional<SingleplayerSave> LoadSingleplayer(int id);

    bool Befriend(int id, int otherId);
    bool Unfriend(int id, int otherId);
    bool AreFriends(int id, int otherId);
    /// The most recently seen first.
    std::vector<Account> FriendsOf(int id);

    /// Only the latest reports are kept.
    bool AddReport(const Report& report);
    std::vector<Report> Reports();

private:
    using Parameters = std::initializer_list<Database::Value>;

    explicit Accounts(std::unique_ptr<Database> database) : database(std::move(database)) {}

    bool Upgrade();
    bool AddColumn(std::string_view table, std::string_view column);
    bool KeyNicknames();

    std::optional<std::vector<Database::Row>> Query(std::string_view sql, Parameters parameters = {});
    std::vector<Database::Row> Rows(std::string_view sql, Parameters parameters = {});
    bool Execute(std::string_view sql, Parameters parameters) { return Query(sql, parameters).has_value(); }

    std::recursive_mutex mutex;
    std::unique_ptr<Database> database;
};

}  // namespace corvadine::server
