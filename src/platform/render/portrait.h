#pragma once

#include <optional>
#include <vector>

#include "platform/render/frame.h"

namespace corvadine {

class Object;

/// A model posed in front of a camera of its own, outside any scene. See `Texture` for how it becomes a picture, and
/// content/kit/portraits.h for the easy way to compose one.
struct Portrait {
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
        Mat4 placement;
        std::optional<Lightmap> lightmap;
        Vec4 lightmapScale;
    };

    std::vector<Part> parts;
    Vec3 eye{0, 0, -3};
    Vec3 target;
    /// Vertical, in degrees.
    float fieldOfView = 30;
    Color background{0, 0, 0, 0};
    Vec3 towardsSun{0.35f, 0.8f, -0.5f};
    Lighting lighting;

    /// Adds what the mesh renderers of an object and its switched-on children show, as they are posed now.
    void Add(const Object& model);

    /// Moves the camera so that it looks along `direction` and the parts fill a picture of this shape, but for a
    /// margin that is a share of its size.
    void Aim(Vec3 direction, float aspect, float margin = 0.06f);

    Frame Compose(float aspect) const;
};

}  // namespace corvadine
