#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/service.h"

namespace corvadine {

/// Reminders for the time when the game is not running. A desktop has nothing to deliver them, so the schedule is only
/// kept.
class Notifications : public Service<Notifications> {
public:
    struct Notification {
        std::string title;
        std::string text;
        std::int64_t unixTime = 0;
        std::string ticker;
        std::string largeIcon;
        /// Handed back to the game when the notification starts it.
        std::string data;
    };

    static void Schedule(Notification notification) { Current().scheduled.push_back(std::move(notification)); }
    static void CancelAll() { Current().scheduled.clear(); }
    static const std::vector<Notification>& Scheduled() { return Current().scheduled; }

private:
    std::vector<Notification> scheduled;
};

}  // namespace corvadine
