/*
 * Hashes a seed, a system's name and a member number into the start of a stream, and shapes 32-bit
 * draws from it into ranges, points and directions. The seed, the shared streams by name and the
 * arrival counts by place live in one static object, which SeedRandom replaces whole. A reference
 * from Random therefore does not outlive the next SeedRandom.
 */
#include "platform/math/random.h"

#include <glm/gtc/noise.hpp>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace corvadine {

namespace {

constexpr std::uint64_t golden = 0x9E3779B97F4A7C15;

// SplitMix64's finaliser, which copes with inputs as alike as neighbouring grid cells.
constexpr std::uint64_t Mix(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// FNV-1a: a name gives the same key on every machine and in every build.
constexpr std::uint64_t KeyOf(std::string_view name) {
    std::uint64_t key = 0xCBF29CE484222325;
    for (const char letter : name) key = (key ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    return key;
}

// Each axis is mixed into the key so far, so the order of the axes counts. An axis of 1.234 m
// rounds to 123 and one of 1.236 m to 124, which lead to different keys.
std::uint64_t KeyOf(Vec3 place) {
    std::uint64_t key = 0;
    for (const float axis : {place.x, place.y, place.z}) {
        const auto centimetres = static_cast<std::int64_t>(std::lround(axis * 100));
        key = Mix(key + golden + static_cast<std::uint64_t>(centimetres));
    }
    return key;
}

struct Streams {
    std::uint64_t seed = 0;
    std::map<std::string, RandomSource, std::less<>> systems;
    std::map<std::tuple<std::string, std::uint64_t>, std::uint64_t, std::less<>> arrivals;
};

Streams& TheStreams() {
    static Streams streams;
    return streams;
}

}  // namespace

std::uint32_t RandomSource::NextBits() {
    return static_cast<std::uint32_t>(Mix(state += golden) >> 32);
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, so that a span from the lowest int to the highest does not overflow. The
    // upper half of the product is the pick: with a count of 6, bits of 0x80000000 give 3.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() * count >> 32));
}

float RandomSource::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, and dividing by the largest such number lets both 0 and 1
    // occur.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 8) / largest;
}

Vec2 RandomSource::InUnitCircle() {
    const float angle = Range(0.f, 2 * pi);
    // The root spreads the points evenly over the area: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the circle.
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

RandomSource RandomStream(std::uint64_t seed, std::string_view system, std::uint64_t member) {
    // Mix turns 0 into 0, so golden is added first to keep seed 0 and member 0 from dropping out.
    return RandomSource(Mix(Mix(seed + golden) ^ KeyOf(system)) ^ Mix(member + golden));
}

void SeedRandom(std::uint64_t seed) {
    TheStreams() = {.seed = seed};
}

RandomSource& Random(std::string_view system) {
    Streams& streams = TheStreams();
    auto found = streams.systems.find(system);
    if (found == streams.systems.end())
        found = streams.systems.emplace(std::string(system), RandomStream(streams.seed, system)).first;
    return found->second;
}

RandomSource RandomStream(std::string_view system, std::uint64_t member) {
    return RandomStream(TheStreams().seed, system, member);
}

RandomSource RandomStreamAt(std::string_view system, Vec3 place) {
    Streams& streams = TheStreams();
    const std::uint64_t key = KeyOf(place);
    auto found = streams.arrivals.find(std::tuple(system, key));
    if (found == streams.arrivals.end())
        found = streams.arrivals.emplace(std::tuple(std::string(system), key), 0).first;
    return RandomStream(system, Mix(key ^ Mix(found->second++ + golden)));
}

float Noise(float x, float y) {
    // Perlin noise is 0 at whole coordinates, so those give 0.5. The clamp catches values beyond
    // either end.
    return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

}  // namespace corvadine
