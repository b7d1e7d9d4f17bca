#pragma once

#include "online/sites/mp_site.h"

namespace corvadine {

/// The raid on a police station.
class MPDeathWish final : public MPSite {
public:
    MPDeathWish() : MPSite("Find the evidence room!", 160) {}

    /// From the start for as long as it has a crew, the finish included.
    bool InProgress() const;

private:
    void OnPropUpdate(const Prop& prop) override;
};

}  // namespace corvadine
