/*
 * Serves settings from a map in memory that is filled once from SQLite. Setters change the map and
 * note the key, and `Commit` writes the noted keys in one transaction. When that fails the keys
 * stay noted, so a later commit writes them with whatever values they hold by then.
 */
#include "platform/storage/key_value_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"

namespace corvadine {
namespace {

constexpr std::string_view fileName = "profile.db";
constexpr int commitsBetweenRetries = 120;

}  // namespace

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::Open(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    auto opened = Database::Open(file);
    if (!opened) return opened.failure();
    std::unique_ptr<Database> database = std::move(*opened);

    // The value column has no type, so that SQLite keeps each value as the type that it was given.
    const bool ready =
        database->Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const auto rows = ready ? database->Query("SELECT key, value FROM entries") : std::nullopt;
    if (!rows) return Failure{fmt::format("cannot use {}: {}", file.string(), database->Error())};

    std::unique_ptr<KeyValueStore> store(new KeyValueStore(std::move(database)));
    // Goes past `Set`, so that loaded entries do not count as changed.
    for (const Database::Row& row : *rows) store->values.emplace(row.Text(0), row.columns[1]);
    return store;
}

KeyValueStore::~KeyValueStore() {
    // Drops any wait left from a failure, since this commit is the last chance to write. The
    // database member is still open while this body runs.
    retryDelay = 0;
    Commit();
}

template <typename T>
const T* KeyValueStore::Find(std::string_view key) {
    const auto& values = Current().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    // Integers are stored with 64 bits, so a stored 3000000000 gives the fallback rather than a
    // wrapped number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<double>(key);
    // NaN fails this comparison too, and gives the fallback.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string KeyValueStore::GetText(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Current().Set(key, std::int64_t{value});
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Current().Set(key, double{value});
}

void KeyValueStore::SetText(std::string_view key, std::string_view value) {
    Current().Set(key, std::string(value));
}

void KeyValueStore::Set(std::string_view key, Database::Value value) {
    // A new key starts in the empty state, which equals no value that the setters pass, so even a
    // first 0 is marked as changed. The comparison includes the type: integer 1 and float 1.0
    // differ.
    auto& [storedKey, stored] = *values.try_emplace(std::string(key)).first;
    if (stored == value) return;
    stored = std::move(value);
    changedKeys.insert(storedKey);
}

void KeyValueStore::Commit() {
    if (changedKeys.empty()) return;
    // After a failure the next 120 calls only count down and the one after them tries again, about
    // two seconds later at sixty commits a second.
    if (retryDelay > 0) {
        --retryDelay;
        return;
    }
    if (WriteChanges()) {
        changedKeys.clear();
        failing = false;
        return;
    }
    retryDelay = commitsBetweenRetries;
    // Logs the first failure of a run; a successful write clears the flag, so a later run is
    // logged again.
    if (!std::exchange(failing, true))
        LogError("progress cannot be saved ({}); the last saved values are kept", database->Error());
}

bool KeyValueStore::WriteChanges() {
    return database->Transaction([this] {
        // Stops at the first failed insert, and the false result makes the transaction undo the
        // earlier ones.
        return std::ranges::all_of(changedKeys, [this](const std::string& key) {
            return database->Execute("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, values.at(key)});
        });
    });
}

}  // namespace corvadine
