#pragma once

#include "platform/render/bitmap.h"
#include "support/process.h"

namespace corvadine {

/// An X server of its own, with a real mouse and keyboard to work it.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);

    /// The entry that sends a program here.
    std::string Environment() const { return "DISPLAY=:" + number; }

    /// Runs an xdotool command, and returns what it prints.
    std::string Do(std::string_view command) const;
    /// Pixels, y up.
    void Click(Vec2 pixel) const;

    Bitmap Picture() const;

private:
    int height;
    TemporaryFolder folder;
    Process server;
    std::string number;
};

/// The share of pixels that clearly differ.
float Difference(const Bitmap& a, const Bitmap& b);

}  // namespace corvadine
