/*
 * Finds the two table keys around a sun height and blends all four colours linearly between them.
 */
#include "platform/render/daylight.h"

#include <iterator>

namespace corvadine {

Daylight DaylightAt(float sunHeight) {
    // The keys must stay in rising order, as the search stops at the first one that is not below
    // sunHeight.
    static const struct {
        float sunHeight;
        Daylight light;
    } keys[] = {
        {-0.205f, {{0.34f, 0.39f, 0.62f}, {0, 0, 0}, {0.045f, 0.075f, 0.22f}, {0.46f, 0.52f, 0.82f}}},
        {-0.15f, {{0.50f, 0.44f, 0.60f}, {0, 0, 0}, {0.09f, 0.11f, 0.3f}, {0.92f, 0.62f, 0.72f}}},
        {-0.085f, {{0.86f, 0.62f, 0.60f}, {0.35f, 0.15f, 0.10f}, {0.17f, 0.20f, 0.45f}, {1.42f, 0.82f, 0.66f}}},
        {0.00f, {{1.08f, 0.82f, 0.68f}, {0.95f, 0.52f, 0.26f}, {0.25f, 0.35f, 0.64f}, {1.30f, 0.86f, 0.62f}}},
        {0.14f, {{1.07f, 0.93f, 0.80f}, {1.00f, 0.80f, 0.56f}, {0.25f, 0.46f, 0.80f}, {1.16f, 0.98f, 0.83f}}},
        {0.36f, {{1, 1, 1}, {1.00f, 0.95f, 0.85f}, {0.22f, 0.50f, 0.90f}, {1, 1, 1}}},
    };
    // Starting at the second key and stopping at the last keeps both neighbours inside the table,
    // even for a sun at -1 or 1.
    auto above = std::begin(keys) + 1;
    while (above + 1 != std::end(keys) && above->sunHeight < sunHeight) ++above;
    const auto below = above - 1;
    // A height of 0.07 lies midway between the keys 0 and 0.14, so the share is 0.5 and the red of
    // the tint 1.075.
    const float share = InverseLerp(below->sunHeight, above->sunHeight, sunHeight);
    const Daylight &from = below->light, &to = above->light;
    return {Lerp(from.tint, to.tint, share), Lerp(from.sunColor, to.sunColor, share),
            Lerp(from.zenith, to.zenith, share), Lerp(from.haze, to.haze, share)};
}

}  // namespace corvadine
