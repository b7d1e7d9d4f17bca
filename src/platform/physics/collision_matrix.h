#pragma once

#include <array>

#include "platform/scene/layer.h"

namespace corvadine {

/// Which layers touch which, as solids and as triggers. At first all do.
class CollisionMatrix {
public:
    constexpr CollisionMatrix() { rows.fill(allLayers); }

    constexpr LayerMask MaskFor(int layer) const { return rows[layer]; }
    constexpr bool Collide(int a, int b) const { return MaskHas(rows[a], b); }

    /// `layer` passes through the layers of `others`, and they through it.
    constexpr void Separate(int layer, LayerMask others) {
        rows[layer] &= ~others;
        for (int other = 0; other < layerCount; ++other) {
            if (MaskHas(others, other)) rows[other] &= ~MaskOf(layer);
        }
    }

    /// `layer` passes through everything but the layers of `others`.
    constexpr void Confine(int layer, LayerMask others) { Separate(layer, ~others); }

private:
    std::array<LayerMask, layerCount> rows{};
};

}  // namespace corvadine
