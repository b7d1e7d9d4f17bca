#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/service.h"
#include "platform/storage/database.h"

namespace corvadine {

/// What the game remembers between runs: integers, floats and texts by key. Reads and writes touch only memory, and
/// the host commits each frame's writes as one transaction. A key that is absent, or holds another type than is asked
/// for, reads as the fallback.
class KeyValueStore final : public Service<KeyValueStore> {
public:
    /// Loads the store from its file in `folder`.
    static Result<std::unique_ptr<KeyValueStore>> Open(const std::filesystem::path& folder);

    /// Commits what is still unwritten.
    ~KeyValueStore();

    static bool HasKey(std::string_view key) { return Current().values.contains(key); }

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);

    /// Writes everything set since the last commit, or nothing. A failure is logged once, and the writes are tried
    /// again with later commits.
    void Commit();

private:
    explicit KeyValueStore(std::unique_ptr<Database> database) : database(std::move(database)) {}

    template <typename T>
    static const T* Find(std::string_view key);
    void Set(std::string_view key, Database::Value value);
    bool WriteChanges();

    std::unique_ptr<Database> database;
    std::map<std::string, Database::Value, std::less<>> values;
    std::set<std::string> changedKeys;
    /// Commits left to skip after a failure, so that a full disk is not tried sixty times a second.
    int retryDelay = 0;
    bool failing = false;
};

}  // namespace corvadine
