/*
 * Keeps one local user and his achievements in a database file and answers as an online service
 * would. Requests that take a callback wait in `later` until Update runs them, so a callback never
 * runs inside the call that asked for it. The database is opened by the first request that needs
 * it. A userId that is not empty means that the user is signed in, and also that the database is
 * open.
 */
#include "platform/services/local_game_services.h"

#include <random>

#include "platform/storage/database.h"

namespace corvadine {
namespace {

/// The id is all that guards the user's online account, so it comes from the system's own randomness.
std::string NewUserId() {
    std::random_device entropy("/dev/urandom");
    // Each number fills eight hexadecimal digits, with leading zeros: 255 becomes 000000ff. The id
    // is thus always "g" and 32 digits.
    return fmt::format("g{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

LocalGameServices::LocalGameServices(std::string dataDir) : dataDir(std::move(dataDir)) {}

// Defined here because the header only declares Database, and the unique_ptr needs the whole type
// to delete it.
LocalGameServices::~LocalGameServices() = default;

void LocalGameServices::SignIn(Completion done) {
    // Capturing `this` is fine because `later` is a member: answers still waiting go away with the
    // object. If the flag cannot be stored, the sign-in fails without reading the user.
    later.Do([this, done = std::move(done)] { done(Remember(true) && SignInRememberedUser()); });
}

void LocalGameServices::SignInSilently(Completion done) {
    later.Do([this, done = std::move(done)] { done(SignInRememberedUser()); });
}

void LocalGameServices::SignOut(Completion done) {
    later.Do([this, done = std::move(done)] {
        const bool forgotten = Remember(false);
        // The user stays signed in if the change could not be stored; otherwise the next silent
        // sign-in would bring back someone who was told that he had signed out.
        if (forgotten) userId.clear();
        done(forgotten);
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
    if (!IsSignedIn()) return;
    // The database is open, as someone is signed in. Progress never falls: with 60 stored, a
    // report of 40 leaves 60.
    const bool stored = database->Execute(
        "INSERT INTO achievements VALUES (?, ?) ON CONFLICT DO UPDATE SET percent = max(percent, excluded.percent)",
        {achievementId, percent});
    if (!stored) LogWarning("an achievement could not be stored: {}", database->Error());
}

void LocalGameServices::LoadAchievements(std::function<void(Result<std::vector<Achievement>>)> done) {
    later.Do([this, done = std::move(done)] { done(ReadAchievements()); });
}

Database* LocalGameServices::OpenDatabase() {
    if (database) return database.get();
    auto opened = Database::Open(std::filesystem::path(dataDir) / fileName);
    if (!opened) {
        LogWarning("{}", opened.failure().reason);
        return nullptr;
    }
    // The user's row is only added to an empty table, so the id made first is kept through every
    // later sign-out and start.
    const bool ready =
        (*opened)->Execute("CREATE TABLE IF NOT EXISTS user (id TEXT, signed_in INTEGER)") &&
        (*opened)->Execute("CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent REAL)") &&
        (*opened)->Execute("INSERT INTO user SELECT ?, 0 WHERE NOT EXISTS (SELECT * FROM user)", {NewUserId()});
    // If any of the statements failed, the member stays null and the next request tries again from
    // the beginning.
    if (ready) database = std::move(*opened);
    return database.get();
}

bool LocalGameServices::Remember(bool signedIn) {
    return OpenDatabase() && database->Execute("UPDATE user SET signed_in = ?", {std::int64_t{signedIn}});
}

bool LocalGameServices::SignInRememberedUser() {
    if (!OpenDatabase()) return false;
    const auto rows = database->Query("SELECT id FROM user WHERE signed_in");
    // After a sign-out the query finds no row and userId stays as it is, which after a start is
    // empty, so the result is false.
    if (rows && !rows->empty()) userId = rows->front().Text(0);
    return IsSignedIn();
}

Result<std::vector<GameServices::Achievement>> LocalGameServices::ReadAchievements() {
    if (!IsSignedIn()) return Failure{"nobody is signed in"};
    // The comparison yields 1 or 0: 100 percent counts as completed, 99.5 does not. Only
    // achievements with reported progress have a row and appear in the answer.
    const auto rows = database->Query("SELECT id, percent >= 100 FROM achievements");
    if (!rows) return Failure{database->Error()};
    std::vector<Achievement> achievements;
    for (const Database::Row& row : *rows) achievements.push_back({row.Text(0), row.Integer(1) != 0});
    return achievements;
}

}  // namespace corvadine
