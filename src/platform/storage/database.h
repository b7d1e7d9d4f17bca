#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace corvadine {

/// One SQLite file, readable by its owner only, that survives a kill at any moment. Use it from one thread at a time.
/// Values always travel as `?` parameters, never inside the SQL text.
class Database {
public:
    /// A parameter or a column. The empty state is SQL's NULL.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    /// A result row. A column of another type reads as 0 or as an empty text.
    struct Row {
        std::vector<Value> columns;

        std::int64_t Integer(std::size_t column) const;
        std::string Text(std::size_t column) const;
    };

    /// What a power cut may take.
    enum class Durability {
        /// The latest commits, so that a write never waits for the disk.
        Recent,
        /// Nothing that has been committed: each commit waits until it is on the disk.
        Committed,
    };

    /// Opens the file, creating it and its folder when they are missing. A damaged file is moved aside with a logged
    /// warning and a new one is begun.
    static Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file,
                                                  Durability durability = Durability::Recent);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement, and says whether it succeeded.
    [[nodiscard]] bool Execute(std::string_view sql, std::initializer_list<Value> parameters = {});

    /// Runs one statement and gives its rows, or nothing when it failed.
    [[nodiscard]] std::optional<std::vector<Row>> Query(std::string_view sql,
                                                        std::initializer_list<Value> parameters = {});

    /// Keeps everything that `work` writes if it returns true, and otherwise nothing. Transactions may nest.
    [[nodiscard]] bool Transaction(const std::function<bool()>& work);

    /// Why the latest failure happened.
    const std::string& Error() const { return error; }

private:
    Database() = default;

    bool Connect(const std::filesystem::path& file, Durability durability);
    sqlite3_stmt* Prepare(std::string_view sql);
    void NoteFailure();

    sqlite3* connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
    std::string error;
    bool damaged = false;
};

}  // namespace corvadine
