#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvadine {
namespace {

/// How many draw calls back triangles look for one to join, which bounds the cost of a crowded screen.
constexpr std::size_t mostBatchesPassed = 24;

using Vertex = DrawList::Vertex;

Vertex Between(const Vertex& a, const Vertex& b, float share) {
    const auto channel = [&](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(RoundToInt(Lerp(from, to, share)));
    };
    return {LerpUnclamped(a.position, b.position, share),
            LerpUnclamped(a.uv, b.uv, share),
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

/// Keeps the part of a convex polygon on the side of a line where `inside` is not negative; `inside` is linear.
template <typename Inside>
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, Inside inside) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = inside(from.position), b = inside(to.position);
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0)) kept.push_back(Between(from, to, a / (a - b)));
    }
    return kept;
}

/// Cuts a quad down to the part of its texture that is not wholly transparent, which a software renderer would shade
/// all the same. Only a parallelogram of one colour whose sides run along the texture's axes is cut. False when none
/// of it shows.
bool Trim(const Texture& texture, std::array<Vertex, 4>& quad) {
    const Vertex &a = quad[0], &b = quad[1], &c = quad[2], &d = quad[3];
    if (Distance(a.position + c.position, b.position + d.position) > 1e-3f ||
        Distance(a.uv + c.uv, b.uv + d.uv) > 1e-6f || a.color != b.color || a.color != c.color || a.color != d.color)
        return true;
    // Along the side from a to b, either u or v changes, and the other one along the side from a to d.
    const bool alongU = a.uv.y == b.uv.y && a.uv.x == d.uv.x;
    if (!alongU && !(a.uv.x == b.uv.x && a.uv.y == d.uv.y)) return true;
    const Vec2 low{std::min(a.uv.x, c.uv.x), std::min(a.uv.y, c.uv.y)};
    const Vec2 high{std::max(a.uv.x, c.uv.x), std::max(a.uv.y, c.uv.y)};
    // A texture that repeats filters across its borders.
    if (texture.Options().repeat || low.x < 0 || low.y < 0 || high.x > 1 || high.y > 1 || low.x == high.x ||
        low.y == high.y)
        return true;
    const float sideB = Distance(a.position, b.position), sideD = Distance(a.position, d.position);
    if (sideB < 1e-3f || sideD < 1e-3f) return true;

    const auto width = static_cast<float>(texture.Width()), height = static_cast<float>(texture.Height());
    const Vec2 span = high - low;
    const float texelsPerPixel = alongU ? std::max(span.x * width / sideB, span.y * height / sideD)
                                        : std::max(span.y * height / sideB, span.x * width / sideD);
    // Filtering reaches a texel past what is sampled, and a smaller copy of the texture further.
    const int margin =
        2 + (texture.Options().mipmaps ? static_cast<int>(std::ceil(4 * std::max(texelsPerPixel, 1.f))) : 0);
    const Texture::TexelBox area{
        static_cast<int>(std::floor(low.x * width)), static_cast<int>(std::floor(low.y * height)),
        static_cast<int>(std::ceil(high.x * width)), static_cast<int>(std::ceil(high.y * height))};
    const std::optional<Texture::TexelBox> covered =
        texture.Covered({area.minX - margin, area.minY - margin, area.maxX + margin, area.maxY + margin});
    if (!covered) return false;
    const Vec2 keptLow{std::max(low.x, static_cast<float>(covered->minX - margin) / width),
                       std::max(low.y, static_cast<float>(covered->minY - margin) / height)};
    const Vec2 keptHigh{std::min(high.x, static_cast<float>(covered->maxX + margin) / width),
                        std::min(high.y, static_cast<float>(covered->maxY + margin) / height)};
    if (keptLow.x >= keptHigh.x || keptLow.y >= keptHigh.y) return false;
    if (keptLow == low && keptHigh == high) return true;

    // How far along the sides from a the kept part begins and ends.
    const auto along = [](float from, float to, float start, float end) {
        const float first = (start - from) / (to - from), last = (end - from) / (to - from);
        return std::pair{std::clamp(std::min(first, last), 0.f, 1.f), std::clamp(std::max(first, last), 0.f, 1.f)};
    };
    const auto [s0, s1] =
        alongU ? along(a.uv.x, b.uv.x, keptLow.x, keptHigh.x) : along(a.uv.y, b.uv.y, keptLow.y, keptHigh.y);
    const auto [t0, t1] =
        alongU ? along(a.uv.y, d.uv.y, keptLow.y, keptHigh.y) : along(a.uv.x, d.uv.x, keptLow.x, keptHigh.x);
    const auto at = [&, a = a, b = b, d = d](float s, float t) {
        return Vertex{a.position + (b.position - a.position) * s + (d.position - a.position) * t,
                      a.uv + (b.uv - a.uv) * s + (d.uv - a.uv) * t, a.color};
    };
    quad = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
    return true;
}

}  // namespace

DrawList::Batch& DrawList::BatchFor(const TexturePtr& texture, const Area& area) {
    for (std::size_t passed = 0; passed < std::min(batches.size(), mostBatchesPassed); ++passed) {
        const std::size_t at = batches.size() - 1 - passed;
        if (batches[at].texture == texture && batches[at].clip == clip) {
            covered[at].push_back(area);
            return batches[at];
        }
        if (std::ranges::any_of(covered[at], [&](const Area& other) { return other.Overlaps(area); })) break;
    }
    covered.push_back({area});
    return batches.emplace_back(Batch{texture, clip, {}});
}

void DrawList::Add(const TexturePtr& texture, std::span<const Vertex> corners,
                   std::span<const std::uint32_t> triangles) {
    if (corners.empty() || std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 0; }))
        return;
    Area area{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) {
        area.min = {std::min(area.min.x, corner.position.x), std::min(area.min.y, corner.position.y)};
        area.max = {std::max(area.max.x, corner.position.x), std::max(area.max.y, corner.position.y)};
    }
    if (clip && !(area.min.x >= clip->min.x && area.min.y >= clip->min.y && area.max.x <= clip->max.x &&
                  area.max.y <= clip->max.y))
        return AddClipped(texture, area, corners, triangles);
    std::vector<std::uint32_t>& indices = BatchFor(texture, area).indices;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t index : triangles) indices.push_back(first + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

// A software renderer works through all of a triangle that the scissor cuts, so what lies outside the clip is cut off
// here.
void DrawList::AddClipped(const TexturePtr& texture, Area area, std::span<const Vertex> corners,
                          std::span<const std::uint32_t> triangles) {
    area = {{std::max(area.min.x, clip->min.x), std::max(area.min.y, clip->min.y)},
            {std::min(area.max.x, clip->max.x), std::min(area.max.y, clip->max.y)}};
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    std::vector<std::uint32_t>& indices = BatchFor(texture, area).indices;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::vector<Vertex> polygon{corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]};
        polygon = Cut(polygon, [&](Vec2 at) { return at.x - clip->min.x; });
        polygon = Cut(polygon, [&](Vec2 at) { return clip->max.x - at.x; });
        polygon = Cut(polygon, [&](Vec2 at) { return at.y - clip->min.y; });
        polygon = Cut(polygon, [&](Vec2 at) { return clip->max.y - at.y; });
        if (polygon.size() < 3) continue;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t corner = 1; corner + 1 < polygon.size(); ++corner)
            indices.insert(indices.end(), {first, first + corner, first + corner + 1});
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    }
}

void DrawList::AddQuad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    constexpr std::uint32_t halves[] = {0, 1, 2, 0, 2, 3};
    std::array quad{a, b, c, d};
    // The first quad is kept whole, as a picture over the whole screen there is laid on with the world.
    if (texture && !vertices.empty() && !Trim(*texture, quad)) return;
    Add(texture, quad, halves);
}

int DrawList::TriangleCount() const {
    std::size_t indices = 0;
    for (const Batch& batch : batches) indices += batch.indices.size();
    return static_cast<int>(indices / 3);
}

}  // namespace corvadine
