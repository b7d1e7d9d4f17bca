/*
 * Picks a role and a variant for one member of a site's staff.
 */
#include "content/sites/site_staff.h"

namespace corvadine::content {

Look StaffLook(const plan::Site& site, int index) {
    using enum plan::SiteKind;
    // Adding the site's id keeps equal entries at different sites from looking alike: id 3 with
    // index 2 gives 5.
    const int variant = static_cast<int>(site.id) + index;
    // Only entry 0 can be the clerk.
    if (index > 0) return {site.hasInterior ? Role::Guard : Role::Civilian, variant};
    switch (site.kind) {
    case GasStation: return {Role::Clerk, StationCashier};
    case BetCenter: return {Role::Clerk, Bookmaker};
    case JewelryStore: return {Role::Clerk, Jeweller};
    case WatchShop: return {Role::Clerk, Watchmaker};
    case Casino: return {Role::Clerk, Croupier};
    case CentralBank: return {Role::Clerk, Teller};
    case BlueCorp:
    case PoliceStation: break;
    }
    return {Role::Guard, variant};
}

}  // namespace corvadine::content
