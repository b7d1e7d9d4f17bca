#include "platform/render/texture.h"

#include "platform/render/portrait.h"

namespace corvadine {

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

}  // namespace corvadine
