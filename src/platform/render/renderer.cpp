/*
 * Manages a renderer's material and its entry in the list of live renderers in Graphics.
 */
#include "platform/render/renderer.h"

#include "platform/render/graphics.h"

namespace corvadine {

void Renderer::SetSharedMaterial(MaterialPtr shared) {
    material = std::move(shared);
    ownMaterial = nullptr;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // Both pointers then share the copy, so SharedMaterial returns it too. A later
    // SetSharedMaterial drops it, and the next call here copies afresh.
    if (!ownMaterial)
        material = ownMaterial = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    return ownMaterial;
}

void Renderer::OnEnable() {
    std::vector<Renderer*>& live = Graphics::Current().renderers;
    slot = live.size();
    live.push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& live = Graphics::Current().renderers;
    // The last renderer fills the gap, so removal moves just one entry, whose slot must follow. If
    // this one is last, it is written onto itself.
    live[slot] = live.back();
    live[slot]->slot = slot;
    live.pop_back();
    // An inactive object takes no events. It hears of any change once it is back.
    if (visible && object().IsActive()) SetVisible(false);
}

void Renderer::SetVisible(bool seen) {
    visible = seen;
    object().Notify(seen ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}

}  // namespace corvadine
