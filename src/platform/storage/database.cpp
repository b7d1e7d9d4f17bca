/*
 * Keeps one SQLite connection per `Database` and runs all its SQL through a cache of prepared
 * statements. Opening makes the file if needed, checks it and sets the journal up; a file found
 * damaged is renamed and the opening tried once more. `Query` binds, steps and resets a cached
 * statement, and `Execute` is the same without the rows. A failure leaves its text in `error` and
 * its kind in `damaged`, which decides whether `Open` may replace the file.
 */
#include "platform/storage/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/base/log.h"

namespace corvadine {
namespace {

namespace fs = std::filesystem;

// How long SQLite keeps trying for a lock that another connection holds before a statement fails
// as busy.
constexpr int lockWaitMilliseconds = 2000;

/// Writes a folder's list of names to the disk, so that a power cut cannot take a file that was just made.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// SQLite gives its journal files the permissions of the main file, so that one is made here.
std::error_code CreatePrivateFile(const fs::path& file) {
    std::error_code failure;
    const fs::path folder = file.parent_path();
    // True only if a folder was made; one that already exists gives false with no error.
    const bool newFolder = !folder.empty() && fs::create_directories(folder, failure);
    if (failure) return failure;
    if (fs::exists(file, failure)) return {};
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return {errno, std::generic_category()};
    close(descriptor);
    // The file's name is recorded in its folder and a new folder's name in its parent, so each
    // needs its own sync.
    SyncFolder(folder);
    if (newFolder) SyncFolder(folder.parent_path());
    return {};
}

/// Renames the file and its journal to a name that nothing has yet, and gives that name.
std::optional<fs::path> MoveAside(const fs::path& file) {
    std::error_code failure;
    std::string aside;
    // The first pass only builds a name. For `profile.db` it gives `profile.db.damaged-1`, and if
    // that exists the next pass tries `-2`, so earlier damaged copies are kept.
    for (int number = 1; aside.empty() || fs::exists(aside, failure); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside, failure);
    if (failure) return std::nullopt;
    // Either file may be absent, so errors are ignored here. SQLite finds these files by name, and
    // a log left behind would lie beside the new database.
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(file.string() + suffix, aside + suffix, failure);
    return aside;
}

// Texts are bound without a copy, so the value must outlive the stepping. `Query` sees to that by
// clearing the bindings before it returns.
int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
        // The text is fetched before its size, because fetching may convert it and change the byte
        // count. Using the count keeps zero bytes inside a text.
        const unsigned char* text = sqlite3_column_text(statement, index);
        return std::string(text, text + sqlite3_column_bytes(statement, index));
    }
    // NULL and blobs both read as the empty state.
    default: return {};
    }
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.columns.push_back(ReadColumn(statement, i));
    return row;
}

}  // namespace

// No conversion takes place: a real 2.0 reads as 0, not 2. A column number past the end throws.
std::int64_t Database::Row::Integer(std::size_t column) const {
    const auto* integer = std::get_if<std::int64_t>(&columns.at(column));
    return integer ? *integer : 0;
}

std::string Database::Row::Text(std::size_t column) const {
    const auto* text = std::get_if<std::string>(&columns.at(column));
    return text ? *text : std::string();
}

Result<std::unique_ptr<Database>> Database::Open(const fs::path& file, Durability durability) {
    std::unique_ptr<Database> database(new Database);
    if (database->Connect(file, durability)) return database;
    // The message is built now because the reset below destroys the object that holds the error.
    // It is also what the caller gets if the second attempt fails.
    const Failure failure{fmt::format("cannot use {}: {}", file.string(), database->error)};
    // A file that is merely locked or may not be opened stays where it is; only damage lets it be
    // replaced.
    if (!database->damaged) return failure;

    // Closes the old connection before its files are renamed.
    database.reset(new Database);
    const std::optional<fs::path> aside = MoveAside(file);
    if (!aside || !database->Connect(file, durability)) return failure;
    LogWarning("{} is damaged; it was moved to {} and a new one was begun", file.string(), aside->string());
    return database;
}

Database::~Database() {
    // SQLite refuses to close a connection that still has statements, so they are finalized first.
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(connection);
}

bool Database::Connect(const fs::path& file, Durability durability) {
    if (const std::error_code failure = CreatePrivateFile(file)) {
        error = failure.message();
        return false;
    }
    // A failed open usually still yields a connection, which holds the error text and is closed by
    // the destructor.
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        NoteFailure();
        return false;
    }
    sqlite3_busy_timeout(connection, lockWaitMilliseconds);

    // The check stops at the first problem. A file too broken to be checked fails the query
    // instead, and `NoteFailure` then sets `damaged`. A file that was just made is empty, which
    // SQLite accepts as an empty database.
    const auto check = Query("PRAGMA quick_check(1)");
    if (!check) return false;
    if (check->empty() || check->front().Text(0) != "ok") {
        error = "the file is damaged";
        damaged = true;
        return false;
    }
    // With a write-ahead log, NORMAL loses at most the latest commits in a power cut, and never stalls a frame; FULL
    // syncs the log at every commit.
    const bool full = durability == Durability::Committed;
    return Execute(full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL") &&
           Execute("PRAGMA journal_mode = WAL");
}

bool Database::Execute(std::string_view sql, std::initializer_list<Value> parameters) {
    return Query(sql, parameters).has_value();
}

std::optional<std::vector<Database::Row>> Database::Query(std::string_view sql,
                                                          std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement) return std::nullopt;

    int status = SQLITE_OK;
    int index = 0;
    // Parameters count from 1, and the first one that fails to bind stops the rest and the
    // stepping.
    for (const Value& parameter : parameters)
        if (status == SQLITE_OK) status = Bind(statement, ++index, parameter);
    std::vector<Row> rows;
    if (status == SQLITE_OK)
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    // Only `SQLITE_DONE` is success. An error after some rows drops those rows too, and it is
    // noted before the calls below can replace it.
    if (status != SQLITE_DONE) NoteFailure();

    // The statement stays in the cache, so it must end its read and let go of the caller's texts
    // before it is used again.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (status != SQLITE_DONE) return std::nullopt;
    return rows;
}

bool Database::Transaction(const std::function<bool()>& work) {
    if (!Execute("SAVEPOINT work")) return false;
    // SQLite takes the innermost savepoint of a name, so nested calls can share one. If an inner
    // call fails, only its writes are undone and the outer work may still succeed. The outermost
    // release is the commit, and its failure leads to the rollback as well.
    if (work() && Execute("RELEASE work")) return true;
    // After a full disk SQLite has already rolled back, and these fail harmlessly without replacing the error.
    sqlite3_exec(connection, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    return false;
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    // The exact text is the key, so SQL with values written into it would add a statement for each
    // value. Only the first statement of a text is compiled.
    if (const auto known = statements.find(sql); known != statements.end()) return known->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        NoteFailure();
        return nullptr;
    }
    statements.emplace(sql, statement);
    return statement;
}

void Database::NoteFailure() {
    const int code = sqlite3_errcode(connection);
    damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    error = sqlite3_errmsg(connection);
}

}  // namespace corvadine
