#pragma once

#include <optional>

#include "platform/scene/time.h"

namespace corvadine {

/// A tile's question to the server. It holds further presses back until it is answered, or until the answer is overdue.
class PendingRequest {
public:
    void Begin() { sentAt = Time::Now(); }
    void End() { sentAt.reset(); }
    bool IsWaiting() const { return sentAt && Time::Now() - *sentAt <= patienceSeconds; }

private:
    static constexpr float patienceSeconds = 5;

    std::optional<float> sentAt;
};

}  // namespace corvadine
