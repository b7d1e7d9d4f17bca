#include "server/web/request_limit.h"

#include <algorithm>

namespace corvadine::server {
namespace {

/// Beyond this many, the addresses whose allowances are whole again are forgotten.
constexpr std::size_t addressesRemembered = 4096;

}  // namespace

// An allowance is kept as the moment at which it will be whole again: each use puts that moment an interval later,
// and a use is allowed while it lies less than the whole allowance ahead.
bool RequestLimit::Allowance::Take(const Terms& terms, Clock::time_point now) {
    const Clock::time_point next = std::max(full, now) + terms.interval;
    if (next - now > terms.atOnce * terms.interval) return false;
    full = next;
    return true;
}

bool RequestLimit::Allow(std::string_view address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    if (addresses.size() >= addressesRemembered) {
        std::erase_if(addresses, [now](const auto& entry) { return entry.second.IsFull(now); });
    }
    // Only what is allowed is remembered, so the total allowance bounds how many addresses are.
    const auto found = addresses.find(address);
    Allowance own = found == addresses.end() ? Allowance{now} : found->second;
    if (!own.Take(perAddress, now) || !all.Take(inAll, now)) return false;
    addresses.insert_or_assign(std::string(address), own);
    return true;
}

}  // namespace corvadine::server
