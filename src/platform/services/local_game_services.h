#pragma once

#include <memory>
#include <optional>

#include "platform/services/game_services.h"
#include "platform/services/later.h"

namespace corvadine {

class Database;

/// Stands in for game services on a desktop: one local user, kept in a file of his own beside the profile.
class LocalGameServices final : public GameServices {
public:
    static constexpr char fileName[] = "game-services.db";

    explicit LocalGameServices(std::string dataDir);
    ~LocalGameServices() override;

    bool IsSignedIn() const override { return !userId.empty(); }
    std::string UserId() const override { return userId; }
    std::string UserName() const override { return IsSignedIn() ? "Local Player" : ""; }

    void SignIn(Completion done) override;
    void SignInSilently(Completion done) override;
    void SignOut(Completion done) override;

    void ReportProgress(const std::string& achievementId, double percent) override;
    void LoadAchievements(std::function<void(Result<std::vector<Achievement>>)> done) override;

    /// Gives the answers that are due.
    void Update() { later.Run(); }

private:
    /// Null when the file cannot be used. It is only made once the player first signs in.
    Database* OpenDatabase();
    bool Remember(bool signedIn);
    bool SignInRememberedUser();
    Result<std::vector<Achievement>> ReadAchievements();

    std::string dataDir;
    std::unique_ptr<Database> database;
    std::string userId;
    Later later;
};

}  // namespace corvadine
