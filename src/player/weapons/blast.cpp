/*
 * Works out grenade damage and blinding time from the squared distance.
 */
#include "player/weapons/blast.h"

namespace corvadine {

float BlastDamage(float sqrDistance) {
    constexpr float fullDamage = 150;
    constexpr float lossPerMetre = 15;
    // A squared distance of 16 is 4 metres and gives 150 - 60 = 90; from 10 metres on it is 0.
    return sqrDistance < 1 ? fullDamage : std::max(fullDamage - lossPerMetre * std::sqrt(sqrDistance), 0.f);
}

std::optional<float> BlindingSeconds(float sqrDistance, float degreesAway) {
    constexpr float secondsAtCentre = 15;
    constexpr float shortest = 0.5f;
    constexpr float longest = 10;
    constexpr float behindDegrees = 120;
    constexpr float asideDegrees = 80;
    constexpr float metresBehind = 5;

    if (degreesAway > behindDegrees && sqrDistance > Square(metresBehind)) return std::nullopt;
    const float seconds = secondsAtCentre * (1 - sqrDistance / Square(stunGrenadeRange));
    // At 15 metres 11.25 seconds are cut to 10 face on, and become 3.75 at 90 degrees. From 30
    // metres on, whoever was not spared above still gets 0.5.
    return Clamp(seconds / (degreesAway > behindDegrees ? 4 : degreesAway > asideDegrees ? 3 : 1), shortest, longest);
}

}  // namespace corvadine
