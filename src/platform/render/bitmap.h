#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace corvadine {

/// A colour as textures and vertices hold it: a byte for each channel, alpha not premultiplied.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    /// Clamps each channel to 0..1.
    constexpr Color32(Color c)
        : Color32(ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)) {}

    constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

/// A rectangle of pixels in main memory. Row 0 is the bottom row, as y is up everywhere.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    /// Copies `source` in with its bottom left corner at (x, y). What falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);

    /// False when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace corvadine
