/*
 * Tests the saved values and the database below them against real files and processes. Values set
 * during a frame reach the file together, with the frame or by an explicit commit. The tests then
 * look at what is left after a restart, a failed write, a killed writer or a transaction that
 * fails halfway.
 */
#include "platform/storage/key_value_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

namespace fs = std::filesystem;

class Store : public EngineTest {
protected:
    fs::path File() const { return fs::path(dataDir.Path()) / "profile.db"; }
};

TEST_F(Store, ValuesKeepTheirTypesAcrossARestart) {
    // The length is given because a plain literal would end at the zero byte: 7 characters, the
    // zero and one byte that is not UTF-8 make 9.
    const std::string text("it's 12\0\xff", 9);
    KeyValueStore::SetInt("money", -1337);
    KeyValueStore::SetFloat("size", 1.f);
    KeyValueStore::SetText("name", text);
    KeyValueStore::SetText("digits", "12");
    StartEngine();

    EXPECT_EQ(KeyValueStore::GetInt("money"), -1337);
    EXPECT_EQ(KeyValueStore::GetFloat("size"), 1.f);
    EXPECT_EQ(KeyValueStore::GetText("name"), text);
    EXPECT_EQ(KeyValueStore::GetInt("digits", 7), 7);
    EXPECT_TRUE(KeyValueStore::HasKey("digits"));
    EXPECT_FALSE(KeyValueStore::HasKey("absent"));
    EXPECT_EQ(KeyValueStore::GetText("absent", "none"), "none");
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Store, AGarbageFileIsMovedAsideAndNeverOverwritten) {
    for (const char* aside : {".damaged-1", ".damaged-2"}) {
        StopEngine();
        // The content ends in the name expected for this round, so the file read back shows which
        // garbage it holds; having no spaces, it is read whole by >>. The temporary stream closes
        // at the semicolon, before the engine starts.
        std::ofstream(File()) << std::string(3000, 'x') << aside;
        StartEngine();

        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(File().string() + aside)));
        std::string kept;
        std::ifstream(File().string() + aside) >> kept;
        EXPECT_TRUE(kept.ends_with(aside));
    }
    KeyValueStore::SetInt("money", 5);
    StartEngine();
    EXPECT_EQ(KeyValueStore::GetInt("money"), 5);
}

TEST_F(Store, AFullDiskKeepsTheOldValuesAndSavingResumesAfterwards) {
    KeyValueStore::SetInt("money", 1);
    RunFrames();
    // Opens the file anew, so it sees what was saved and not what the running store holds.
    const auto stored = [&] {
        return (*Database::Open(File()))->Query("SELECT value FROM entries WHERE key = 'money'")->at(0).Integer(0);
    };

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered, since a lowered hard limit could not be raised again without
    // privilege. A write beyond the limit raises SIGXFSZ, which by default ends the process; once
    // ignored, the write merely fails.
    const rlimit full{.rlim_cur = 1, .rlim_max = roomy.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ExpectError("progress cannot be saved");
    setrlimit(RLIMIT_FSIZE, &full);
    KeyValueStore::SetInt("money", 2);
    RunFrames();
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(stored(), 1);
    // Nothing is set again here: the store has to repeat the failed save by itself.
    RunFor(5);
    EXPECT_EQ(stored(), 2);
}

constexpr int keysPerFrame = 50;

// Runs in the forked child and must never return, or the child would carry on as a second test
// runner and clean up the shared folder. A frame writes one number under all 50 keys, padded to
// more than 25,000 bytes in all. Closing the pipe after the first commit tells the parent that
// there is something to find.
[[noreturn]] void WriteFramesForever(const std::string& folder, int readyPipe) {
    const auto store = KeyValueStore::Open(folder);
    for (int frame = 1;; ++frame) {
        for (int key = 0; key < keysPerFrame; ++key)
            KeyValueStore::SetText(std::to_string(key), std::to_string(frame) + std::string(500, ' '));
        (*store)->Commit();
        if (frame == 1) close(readyPipe);
    }
}

TEST(StoreOfAKilledProcess, HoldsAWholeFrame) {
    const TemporaryFolder folder;
    for (int round = 1; round <= 8; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteFramesForever(folder.Path(), ready[1]);
        // The read below ends only when every write end is closed, so the parent gives up its own
        // copy first.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Waits from 1.7 to 13.6 milliseconds let the kill land at different points of the
        // writing.
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto store = KeyValueStore::Open(folder.Path());
        ASSERT_TRUE(store);
        ASSERT_TRUE(KeyValueStore::HasKey("0"));
        for (int key = 1; key < keysPerFrame; ++key)
            ASSERT_EQ(KeyValueStore::GetText(std::to_string(key)), KeyValueStore::GetText("0"));
    }
}

TEST(Database, AFailedTransactionLeavesNothingBehind) {
    const TemporaryFolder folder;
    const auto opened = Database::Open(fs::path(folder.Path()) / "accounts.db");
    Database& database = **opened;
    ASSERT_TRUE(database.Execute("CREATE TABLE names (name TEXT UNIQUE)"));
    const auto add = [&](const char* name) { return database.Execute("INSERT INTO names VALUES (?)", {name}); };

    EXPECT_TRUE(add("Ann'); --"));
    // The second insert breaks the UNIQUE rule, so Bob, already inserted, must go too. The quote
    // and dashes are bound as a value and not read as SQL.
    EXPECT_FALSE(database.Transaction([&] { return add("Bob") && add("Ann'); --"); }));
    EXPECT_THAT(database.Error(), testing::HasSubstr("UNIQUE"));
    EXPECT_EQ(database.Query("SELECT name FROM names")->size(), 1u);
}

}  // namespace
}  // namespace corvadine
