/*
 * Models piles of banknote bundles and the loose notes beneath them, with fixed seeds so that the
 * same arguments give the same pile.
 */
#include "content/sites/money.h"

#include "content/kit/palette.h"
#include "platform/math/random.h"

namespace corvadine::content {

namespace {

constexpr Color note = Color::Hex(0x6DB36F);

}  // namespace

void ModelBundle(MeshBuilder& mesh, Vec3 foot, float yaw) {
    const auto frame = mesh.At(foot, {0, yaw, 0});
    // The paper is 0.006 lower than the band and 0.008 less deep, so the band stands out.
    mesh.Block({}, bundleSize - Vec3{0, 0.006f, 0}, note);
    mesh.Block({}, {0.07f, bundleSize.y, bundleSize.z + 0.008f}, palette::cream);
}

void ModelCashStacks(MeshBuilder& mesh, Vec3 foot, Vec2 size, int layers) {
    RandomSource luck(static_cast<std::uint64_t>(layers));
    const Vec2 pitch{bundleSize.x + 0.03f, bundleSize.z + 0.03f};
    // Only whole stacks fit: a size of 1 by 0.6 gives 3 columns and 3 rows, and one smaller than a
    // pitch gives none.
    const float columns = std::floor(size.x / pitch.x), rows = std::floor(size.y / pitch.y);
    for (float column = 0.5f; column < columns; ++column) {
        for (float row = 0.5f; row < rows; ++row) {
            const Vec3 at = foot + Vec3{(column - columns / 2) * pitch.x, 0, (row - rows / 2) * pitch.y};
            const int height = luck.Range((layers + 1) / 2, layers + 1);
            for (int layer = 0; layer < height; ++layer) {
                ModelBundle(mesh, at + Vec3::up * bundleSize.y * static_cast<float>(layer), luck.Range(-4.f, 4.f));
            }
        }
    }
}

void ModelLeftovers(MeshBuilder& mesh, Vec3 foot, Vec2 size) {
    RandomSource luck(1);
    // An area of 1 by 0.5 gets three notes, and an empty one still gets one. The 0.002 steps in
    // height keep overlapping notes from coinciding.
    for (float i = 1; i < 2 + 4 * size.x * size.y; ++i) {
        const Vec3 at{luck.Range(-0.3f, 0.3f) * size.x, 0.002f * i, luck.Range(-0.25f, 0.25f) * size.y};
        const auto frame = mesh.At(foot + at, {0, luck.Range(0.f, 180.f), 0});
        mesh.Floor({-0.12f, -0.055f}, {0.12f, 0.055f}, 0, note);
    }
}

}  // namespace corvadine::content
