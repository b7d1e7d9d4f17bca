#pragma once

#include <compare>

namespace corvadine::content {

enum class Role {
    Civilian,
    /// Shop staff, cashiers, tellers and croupiers.
    Clerk,
    /// Private security.
    Guard,
    StreetCop,
    Swat,
    Fbi,
    Gangster,
    ModernRobber,
    SuitRobber,
    /// Multiplayer characters, whose variant is the character number.
    RobberAvatar,
    CopAvatar,
};

/// Who somebody appears to be. Any variant from 0 up is valid: past the last one they come round again.
struct Look {
    Role role = Role::Civilian;
    int variant = 0;

    auto operator<=>(const Look&) const = default;
};

/// The clerks' variants.
enum ClerkVariant : int { StationCashier, Bookmaker, Jeweller, Croupier, Teller, Watchmaker, OfficeWorker };

/// The multiplayer characters of each team.
inline constexpr int robberAvatarCount = 6;
inline constexpr int copAvatarCount = 10;

/// How many different people there are of a role.
int VariantCount(Role role);

}  // namespace corvadine::content
