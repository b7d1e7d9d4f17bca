#include "platform/render/gl/texture_store.h"

#include <bit>

#include <algorithm>

namespace corvadine::gl {
namespace {

constexpr int backgroundPainters = 3;

/// Half as wide and as high, each texel the mean of the four that it covers. A side of one texel stays one.
Bitmap HalfSize(const Bitmap& picture) {
    Bitmap half(std::max(picture.Width() / 2, 1), std::max(picture.Height() / 2, 1));
    for (int y = 0; y < half.Height(); ++y) {
        const int below = std::min(2 * y, picture.Height() - 1), above = std::min(2 * y + 1, picture.Height() - 1);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = std::min(2 * x, picture.Width() - 1), right = std::min(2 * x + 1, picture.Width() - 1);
            int sum[4] = {2, 2, 2, 2};
            for (const Color32 texel : {picture.At(left, below), picture.At(right, below), picture.At(left, above),
                                        picture.At(right, above)}) {
                sum[0] += texel.r;
                sum[1] += texel.g;
                sum[2] += texel.b;
                sum[3] += texel.a;
            }
            const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / 4); };
            half.At(x, y) = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return half;
}

/// Uploads every smaller copy of each layer after its first.
void UploadSmallerCopies(GLenum kind, std::span<const Bitmap> layers) {
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        Bitmap copy = layers[layer];
        for (int level = 1; copy.Width() > 1 || copy.Height() > 1; ++level) {
            copy = HalfSize(copy);
            glTexSubImage3D(kind, level, 0, 0, layer, copy.Width(), copy.Height(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            copy.Pixels().data());
        }
    }
}

std::vector<Bitmap> PaintLayers(const TexturePtr& texture) {
    std::vector<Bitmap> layers;
    for (int layer = 0; layer < texture->Layers(); ++layer) layers.push_back(texture->Paint(layer));
    return layers;
}

}  // namespace

TextureStore::TextureStore(Photographer photographer)
    : photographer(std::move(photographer)), white(std::make_shared<Texture>(Bitmap(1, 1, Color32{}))) {
    Prepare(white);
}

TextureStore::Entry& TextureStore::EntryFor(const TexturePtr& texture) {
    Entry& entry = entries[texture.get()];
    // A new texture may have taken the address of one that is gone.
    if (entry.source.expired()) {
        entry.source = texture;
        entry.name = {};
        entry.revision = -1;
        entry.painting = {};
    }
    return entry;
}

void TextureStore::Prepare(const TexturePtr& texture) {
    if (!texture || IsReady(texture)) return;
    const Layers layers = texture->PortraitSource() ? Layers{photographer(*texture)} : PaintLayers(texture);
    Upload(EntryFor(texture), *texture, layers);
}

void TextureStore::PrepareInBackground(const TexturePtr& texture, bool wait) {
    if (!texture || IsReady(texture)) return;
    Entry& entry = EntryFor(texture);
    if (entry.painting.valid()) {
        const bool painted = entry.painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (painted || wait) Upload(entry, *texture, std::exchange(entry.painting, {}).get());
    } else if (wait) {
        Prepare(texture);
    } else if (std::ranges::count_if(entries, [](const auto& item) { return item.second.painting.valid(); }) <
               backgroundPainters) {
        // The painter lets go of the texture when it is done; the future would hold on to it.
        entry.painting =
            std::async(std::launch::async, [held = texture]() mutable { return PaintLayers(std::exchange(held, {})); });
    }
}

bool TextureStore::IsReady(const TexturePtr& texture) const {
    const auto found = entries.find(texture.get());
    return found != entries.end() && !found->second.source.expired() && found->second.revision == texture->Revision();
}

void TextureStore::Bind(const TexturePtr& texture, TextureUnit unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, entries.at(IsReady(texture) ? texture.get() : white.get()).name);
}

void TextureStore::Sweep() {
    std::erase_if(entries, [](const auto& item) { return item.second.source.expired(); });
}

void TextureStore::Upload(Entry& entry, const Texture& texture, const Layers& layers) {
    constexpr GLenum kind = GL_TEXTURE_2D_ARRAY;
    const int width = layers.front().Width(), height = layers.front().Height();
    glBindTexture(kind, entry.name);
    const TextureOptions options = texture.Options();
    if (entry.revision < 0) {
        const int levels = options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
        glTexStorage3D(kind, levels, GL_RGBA8, width, height, texture.Layers());
    }
    for (int layer = 0; layer < texture.Layers(); ++layer) {
        glTexSubImage3D(kind, 0, 0, 0, layer, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        layers[layer].Pixels().data());
    }
    if (options.mipmaps && texture.Layers() > 1) {
        // The driver makes the smaller copies of a layered texture by drawing into it, and from then on the first draw
        // that samples it in each batch handed to the renderer waits until the batches before are filled: 2 to 4 ms
        // of every frame for the facades. Made here, they are plain uploads.
        UploadSmallerCopies(kind, layers);
    } else if (options.mipmaps) {
        glGenerateMipmap(kind);
    }
    // Blending two mipmap levels would double the cost of a texel on a software renderer.
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    entry.revision = texture.Revision();
}

}  // namespace corvadine::gl
