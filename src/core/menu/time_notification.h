#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/singleton.h"

namespace corvadine {

/// Reminds a player who has stayed away.
class TimeNotification final : public Singleton<TimeNotification> {
public:
    /// Seconds from the app's start.
    std::int64_t comeBackTime = 23 * 3600;

    static void CreateNotification(std::int64_t fireAfterSec, std::string message);

private:
    void Start() override;
};

}  // namespace corvadine
