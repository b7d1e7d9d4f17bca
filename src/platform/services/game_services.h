#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/base/service.h"

namespace corvadine {

/// The platform's player account and achievements. Answers come on a later frame, on the main thread.
class GameServices : public Service<GameServices> {
public:
    struct Achievement {
        std::string id;
        bool completed = false;
    };

    using Completion = std::function<void(bool succeeded)>;

    virtual ~GameServices() = default;

    /// False at every start until a sign-in has completed.
    virtual bool IsSignedIn() const = 0;
    /// Both are empty unless he is signed in. The id is a credential: never log or show it.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;

    virtual void SignIn(Completion done) = 0;
    /// Asks the player nothing, and so only succeeds if he has not signed out since he last signed in.
    virtual void SignInSilently(Completion done) = 0;
    virtual void SignOut(Completion done) = 0;

    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    virtual void LoadAchievements(std::function<void(Result<std::vector<Achievement>>)> done) = 0;
};

}  // namespace corvadine
