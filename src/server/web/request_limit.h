#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace corvadine::server {

/// How often something may be done: so many at once, and then one for each interval that passes. It holds for each
/// address that asks, and for all of them together, so that neither one address nor many can do it without end.
class RequestLimit {
public:
    using Clock = std::chrono::steady_clock;

    struct Terms {
        int atOnce = 1;
        Clock::duration interval{};
    };

    RequestLimit(Terms perAddress, Terms inAll) : perAddress(perAddress), inAll(inAll) {}

    /// Counts one for this address, if both allowances have one left. Any thread may ask.
    bool Allow(std::string_view address) { return Allow(address, Clock::now()); }
    bool Allow(std::string_view address, Clock::time_point now);

private:
    struct Allowance {
        Clock::time_point full;

        bool Take(const Terms& terms, Clock::time_point now);
        bool IsFull(Clock::time_point now) const { return full <= now; }
    };

    Terms perAddress, inAll;
    std::mutex mutex;
    std::map<std::string, Allowance, std::less<>> addresses;
    Allowance all{};
};

}  // namespace corvadine::server
