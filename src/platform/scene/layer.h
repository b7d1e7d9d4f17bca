#pragma once

#include <cstdint>

namespace corvadine {

/// Every object is on one of 32 layers, which decide what collides with it, what casts hit it and which cameras see it.
inline constexpr int layerCount = 32;
inline constexpr int defaultLayer = 0;
/// Casts skip this layer unless their mask names it.
inline constexpr int ignoreRaycastLayer = 2;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(auto... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}
constexpr bool MaskHas(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

}  // namespace corvadine
