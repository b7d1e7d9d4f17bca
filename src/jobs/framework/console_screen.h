#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class MeshRenderer;

/// A screen whose texture is moved to animate it.
class ConsoleScreen : public Component {
public:
    Ref<MeshRenderer> renderer;

protected:
    /// Call each frame: the code jumps up by `step` at random intervals between `intervals.x` and `.y` seconds.
    void ScrollCode(Vec2 intervals, float step);
    /// Call each frame: true once each time that `seconds` have passed.
    bool IsDue(float seconds);
    void ShowFrame(Vec2 textureOffset);

    float interval = 0;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(renderer, "renderer"); }

    float time = 0;
    float codeOffset = 0;
};

}  // namespace corvadine
