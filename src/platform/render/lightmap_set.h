#pragma once

#include <vector>

#include "platform/render/lighting.h"
#include "platform/scene/component.h"

namespace corvadine {

/// The lightmaps that come and go with a scene.
class LightmapSet final : public Component {
public:
    ~LightmapSet() override;

    /// Returns the index by which renderers name it, for as long as this component exists.
    int Add(Lightmap lightmap);

private:
    std::vector<int> indices;
};

}  // namespace corvadine
