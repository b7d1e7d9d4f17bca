#pragma once

#include <functional>
#include <future>
#include <unordered_map>

#include "platform/render/gl/handle.h"
#include "platform/render/gl/programs.h"
#include "platform/render/texture.h"

namespace corvadine::gl {

/// The driver's copies of the textures. All are array textures, most of one layer, so every shader takes any.
class TextureStore {
public:
    using Photographer = std::function<Bitmap(const Texture&)>;

    /// `photographer` takes the pictures of portrait textures.
    explicit TextureStore(Photographer photographer);

    /// Brings the driver's copy up to date. Taking a portrait draws, so this comes before a view is begun.
    void Prepare(const TexturePtr& texture);
    /// Like `Prepare`, but paints on another thread, a few textures at a time, unless told to wait.
    void PrepareInBackground(const TexturePtr& texture, bool wait);

    bool IsReady(const TexturePtr& texture) const;
    /// Binds plain white for a texture that is absent or not ready.
    void Bind(const TexturePtr& texture, TextureUnit unit) const;

    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    using Layers = std::vector<Bitmap>;

    struct Entry {
        std::weak_ptr<const Texture> source;
        TextureHandle name;
        int revision = -1;
        std::future<Layers> painting;
    };

    Entry& EntryFor(const TexturePtr& texture);
    static void Upload(Entry& entry, const Texture& texture, const Layers& layers);

    Photographer photographer;
    TexturePtr white;
    std::unordered_map<const Texture*, Entry> entries;
};

}  // namespace corvadine::gl
