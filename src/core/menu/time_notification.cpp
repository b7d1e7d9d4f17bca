/*
 * Each start drops the notifications scheduled before and schedules one reminder, so the waiting
 * time begins anew whenever the game is started.
 */
#include "core/menu/time_notification.h"

#include "platform/services/notifications.h"

namespace corvadine {

void TimeNotification::Start() {
    // Must come before the new reminder is scheduled, or it would cancel that too.
    Notifications::CancelAll();
    CreateNotification(comeBackTime, "Don't let the robbers get rich!");
}

// The delay counts from the call, so 3600 means an hour from now.
void TimeNotification::CreateNotification(std::int64_t fireAfterSec, std::string message) {
    constexpr char gameName[] = "Corvadine 3";
    Notifications::Schedule({.title = gameName,
                             .text = std::move(message),
                             .unixTime = Time::Unix() + fireAfterSec,
                             .ticker = gameName,
                             .largeIcon = "bignoticon.png",
                             .data = "add what is required"});
}

}  // namespace corvadine
