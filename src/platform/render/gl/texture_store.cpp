#include "platform/render/gl/texture_store.h"

#include <bit>

#include <algorithm>

namespace corvadine::gl {
namespace {

constexpr int backgroundPainters = 3;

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
    if (options.mipmaps) glGenerateMipmap(kind);
    // Blending two mipmap levels would double the cost of a texel on a software renderer.
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    entry.revision = texture.Revision();
}

}  // namespace corvadine::gl
