#pragma once

#include "platform/math/scalar.h"

namespace corvadine {

/// How hard a tyre grips, as a multiple of the load on it, by how much it slips. Grip builds up to the extremum and
/// then falls off to the asymptote, where the tyre slides.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.7f;
    /// Scales the whole curve.
    float stiffness = 1;

    /// For a slip of 0 or more.
    constexpr float Grip(float slip) const {
        if (slip > extremumSlip)
            return stiffness *
                   SmoothStep(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip));
        const float share = slip / extremumSlip;
        return stiffness * extremumValue * share * (2 - share);
    }

    bool operator==(const FrictionCurve&) const = default;
};

}  // namespace corvadine
