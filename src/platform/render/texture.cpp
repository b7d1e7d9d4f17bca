/*
 * Holds a picture as pixels, or as a function that makes it later, and finds which part of it is
 * not transparent. The constructors decide the source, and Paint reads from the painter if there
 * is one and from the pixels otherwise. Covered paints the picture once, keeps running sums of its
 * filled blocks, and uses them to shrink any area asked for later.
 */
#include "platform/render/texture.h"

#include "platform/render/portrait.h"

#include <algorithm>

namespace corvadine {
namespace {

/// Texels are counted in squares of this side, which keeps the sums small.
constexpr int block = 4;
/// Larger textures are mostly pictures that fill their quads.
constexpr int mostTexels = 1024 * 1024;

}  // namespace

// The sizes are declared before the pixels in the class, so they are read before the bitmap is
// moved away.
Texture::Texture(Bitmap pixels, TextureOptions options)
    : width(pixels.Width()), height(pixels.Height()), options(options), pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> paint, TextureOptions options)
    : Texture(width, height, 1, [paint = std::move(paint)](int) { return paint(); }, options) {}

Texture::Texture(int width, int height, int layers, LayerPainter paint, TextureOptions options)
    : width(width), height(height), layers(layers), options(options), paint(std::move(paint)) {}

Texture::Texture(int width, int height, std::function<Portrait()> compose)
    : width(width), height(height), compose(std::move(compose)) {}

Bitmap& Texture::Edit() {
    ++revision;
    return pixels;
}

Bitmap Texture::Paint(int layer) const {
    return paint ? paint(layer) : pixels;
}

std::optional<Texture::TexelBox> Texture::Covered(TexelBox area) const {
    area = {std::max(area.minX, 0), std::max(area.minY, 0), std::min(area.maxX, width), std::min(area.maxY, height)};
    if (area.minX >= area.maxX || area.minY >= area.maxY) return std::nullopt;
    // The sums are made once, so after an Edit they could be out of date; from then on the area is
    // only clipped to the texture.
    if (compose || layers != 1 || revision != 0 || width * height > mostTexels) return area;
    std::lock_guard lock(coverage->mutex);
    if (!coverage->made) {
        // Set before painting, so that a picture of the wrong size is not painted again. The sums
        // then stay empty, and later calls return the clipped area.
        coverage->made = true;
        const Bitmap picture = Paint();
        if (picture.Width() != width || picture.Height() != height) return area;
        const int columns = (width + block - 1) / block, rows = (height + block - 1) / block;
        // The extra row and column of zeros let boxes at the left and bottom edges be counted like
        // all others. A width of 10 gives 3 columns of blocks and 4 of sums.
        std::vector<std::uint32_t> sums(static_cast<std::size_t>(columns + 1) * (rows + 1));
        const auto at = [&](int column, int row) -> std::uint32_t& {
            return sums[static_cast<std::size_t>(row) * (columns + 1) + column];
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (picture.At(x, y).a > 0) at(x / block + 1, y / block + 1) = 1;
            }
        }
        for (int row = 1; row <= rows; ++row) {
            // Each entry turns from a flag into the number of filled blocks left of and below its
            // corner. It builds on neighbours that are already summed, so the order of the loops
            // matters.
            for (int column = 1; column <= columns; ++column)
                at(column, row) += at(column - 1, row) + at(column, row - 1) - at(column - 1, row - 1);
        }
        coverage->columns = columns;
        coverage->rows = rows;
        coverage->sums = std::move(sums);
    }
    if (coverage->sums.empty()) return area;

    const int columns = coverage->columns;
    const auto count = [&](int minColumn, int minRow, int maxColumn, int maxRow) {
        const auto at = [&](int column, int row) {
            return coverage->sums[static_cast<std::size_t>(row) * (columns + 1) + column];
        };
        // Takes the strips to the left and below off the whole; their shared corner is taken off
        // twice and so added back.
        return at(maxColumn, maxRow) - at(minColumn, maxRow) - at(maxColumn, minRow) + at(minColumn, minRow);
    };
    // In blocks, the box that holds the area.
    int minColumn = area.minX / block, minRow = area.minY / block;
    // The upper ends round up: texels 5 to 9 lie in blocks 1 to 3, the end not included.
    int maxColumn = (area.maxX + block - 1) / block, maxRow = (area.maxY + block - 1) / block;
    // The loops below rely on this: with one filled block inside, each stops before the box is
    // empty.
    if (count(minColumn, minRow, maxColumn, maxRow) == 0) return std::nullopt;
    while (count(minColumn, minRow, minColumn + 1, maxRow) == 0) ++minColumn;
    while (count(maxColumn - 1, minRow, maxColumn, maxRow) == 0) --maxColumn;
    while (count(minColumn, minRow, maxColumn, minRow + 1) == 0) ++minRow;
    while (count(minColumn, maxRow - 1, maxColumn, maxRow) == 0) --maxRow;
    // Blocks can stick out of the area. Blocks 1 to 3 are texels 4 to 12, which are cut back to 5
    // to 9.
    return TexelBox{std::max(area.minX, minColumn * block), std::max(area.minY, minRow * block),
                    std::min(area.maxX, maxColumn * block), std::min(area.maxY, maxRow * block)};
}

}  // namespace corvadine
