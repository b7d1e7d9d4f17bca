#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/render/bitmap.h"

namespace corvadine {

struct Portrait;

struct TextureOptions {
    /// Tiles beyond 0..1; otherwise the edge pixels continue.
    bool repeat = false;
    /// Keeps a texture smooth when it is drawn much smaller than it is.
    bool mipmaps = true;
};

/// A picture to draw with. Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture {
public:
    /// Paints one layer, at the texture's size. It may be called on any thread, and again later.
    using LayerPainter = std::function<Bitmap(int layer)>;

    explicit Texture(Bitmap pixels, TextureOptions options = {});

    /// A texture that is painted only when it is first drawn, so it costs nothing in a game that draws nothing.
    Texture(int width, int height, std::function<Bitmap()> paint, TextureOptions options = {});

    /// A stack of equally large pictures, painted when first drawn. Each vertex names the layer that it shows.
    Texture(int width, int height, int layers, LayerPainter paint, TextureOptions options = {});

    /// A picture of a model, taken when it is first drawn.
    Texture(int width, int height, std::function<Portrait()> compose);

    int Width() const { return width; }
    int Height() const { return height; }
    int Layers() const { return layers; }
    TextureOptions Options() const { return options; }

    /// The pixels of a texture that was made from a bitmap, for changing them (a glyph atlas). The size must stay.
    Bitmap& Edit();
    /// Counts the calls of `Edit`, so that the device knows when its copy is stale.
    int Revision() const { return revision; }

    /// The pixels of one layer. A portrait has none here: it needs the device.
    Bitmap Paint(int layer = 0) const;

    /// Texels from `min` up to but not including `max`.
    struct TexelBox {
        int minX, minY, maxX, maxY;
        bool operator==(const TexelBox&) const = default;
    };
    /// A box, within `area`, around every texel of `area` that is not wholly transparent, or none when all are. It
    /// may be somewhat larger than the tightest. The whole of `area` when the texture cannot tell: a portrait, a stack
    /// of layers, a large or an edited one.
    std::optional<TexelBox> Covered(TexelBox area) const;
    const std::function<Portrait()>& PortraitSource() const { return compose; }

private:
    int width;
    int height;
    int layers = 1;
    TextureOptions options;
    int revision = 0;
    Bitmap pixels;
    LayerPainter paint;
    std::function<Portrait()> compose;

    /// Which blocks of texels hold anything that is not wholly transparent, summed from the bottom left so that any
    /// box of them is counted at once. Made when first asked for.
    struct Coverage {
        std::mutex mutex;
        bool made = false;
        int columns = 0, rows = 0;
        std::vector<std::uint32_t> sums;
    };
    std::shared_ptr<Coverage> coverage = std::make_shared<Coverage>();
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace corvadine
