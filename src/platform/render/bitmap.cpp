/*
 * Fills, pastes and saves pixels that are stored row by row from the bottom up.
 */
#include "platform/render/bitmap.h"

#include <stb_image_write.h>

namespace corvadine {

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // The bounds clip to both bitmaps: a source 4 rows high pasted at y = -1 starts at its row 1.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            At(x + column, y + row) = source.At(column, row);
        }
    }
}

bool Bitmap::SavePng(const std::string& path) const {
    if (pixels.empty()) return false;
    // The file wants the top row first.
    constexpr int channels = sizeof(Color32);
    // Starts at the last row and steps backwards: at 4 by 3 pixels the rows begin at 8, 4 and 0.
    return stbi_write_png(path.c_str(), width, height, channels, &pixels[pixels.size() - width], -width * channels) !=
           0;
}

}  // namespace corvadine
