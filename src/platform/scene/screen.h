#pragma once

#include "platform/base/service.h"
#include "platform/math/vec2.h"

namespace corvadine {

/// The size of the picture in pixels. There is one even when nothing is drawn.
class Screen : public Service<Screen> {
public:
    Screen(int width, int height) : width(width), height(height) {}

    static int Width() { return Current().width; }
    static int Height() { return Current().height; }
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static float Aspect() { return Size().x / Size().y; }

    void Resize(int newWidth, int newHeight) {
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
    }

private:
    int width;
    int height;
};

}  // namespace corvadine
