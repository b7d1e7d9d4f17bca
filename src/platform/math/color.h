/*
 * A colour of four float channels with the arithmetic to mix and tint it. The operators treat
 * alpha like the other channels and let values leave 0..1; ChannelToByte is where they are
 * clamped.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/scalar.h"

namespace corvadine {

/// Channels are nominally 0..1, but are kept as given and only clamped when drawn.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color white, black, clear, grey, red, green, blue, yellow;

    // Values beyond 255 are not cut off: 510 gives a channel of 2.
    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                static_cast<float>(alpha) / 255};
    }

    /// From 0xRRGGBB.
    static constexpr Color Hex(int rgb, float alpha = 1) {
        // 0xFF8000 splits into 255, 128 and 0; bits above the lowest 24 are masked away.
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker or brighter, at the same opacity.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    bool operator==(const Color&) const = default;
};

// Defined after the struct, since it cannot hold constants of its own type before it is complete.
inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f}, Color::yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1};

constexpr Color operator+(Color p, Color q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}
// Fades alpha along with the rest, unlike Shaded.
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

constexpr std::uint8_t ChannelToByte(float channel) {
    // Adding a half rounds to the nearest byte, as the cast cuts off: 0.5 gives 128, and 1 gives
    // 255 rather than 256.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

/// "RRGGBB", as colour tags take it after the '#'.
std::string ToHex(Color color);

}  // namespace corvadine
