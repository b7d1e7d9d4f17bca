#include "platform/math/random.h"

#include <glm/gtc/noise.hpp>

namespace corvadine {

// SplitMix64, which copes with seeds as alike as neighbouring grid cells.
std::uint32_t RandomSource::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() * count >> 32));
}

float RandomSource::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

float RandomSource::Value() {
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 8) / largest;
}

Vec2 RandomSource::InUnitCircle() {
    const float angle = Range(0.f, 2 * pi);
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::InUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * pi);
    const float radius = std::sqrt(1 - Square(height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomSource& Random() {
    static RandomSource source(0);
    return source;
}

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

}  // namespace corvadine
