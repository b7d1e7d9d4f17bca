#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/ref.h"
#include "platform/base/service.h"
#include "platform/render/frame.h"

namespace corvadine {

class Camera;
class Occluders;
class Overlay;
class Renderer;
class SpecularLight;
class SunLight;

/// Knows the live cameras and renderers, and works out what there is to draw. It needs no graphics library, so
/// visibility and the counts of triangles are the same in a game that draws nothing.
class Graphics : public Service<Graphics> {
public:
    Graphics() = default;

    /// The ambient light, fog and skybox.
    static Lighting& Environment() { return Current().lighting; }
    /// Null for -1 and for the index of a lightmap that is gone.
    static const Lightmap* FindLightmap(int index);
    /// For slow machines: no multisampling, and coarser models take over a little nearer.
    static void SetEconomy(bool on) { Current().economy = on; }
    /// It must outlive the last drawn frame. Returns the one that it replaces.
    static Overlay* SetOverlay(Overlay* overlay) { return std::exchange(Current().overlay, overlay); }

    /// Tells objects that their renderers have come into view or left it. The engine calls this every frame.
    void UpdateVisibility();
    /// Culls, sorts and batches the present state of the scenes.
    Frame ComposeFrame();

private:
    friend class Camera;
    friend class LightmapSet;
    friend class Occluders;
    friend class Renderer;
    friend class SpecularLight;
    friend class SunLight;

    struct Viewpoint;

    std::vector<Viewpoint> Viewpoints() const;
    View ComposeView(const Viewpoint& viewpoint) const;

    Lighting lighting;
    bool economy = false;
    Overlay* overlay = nullptr;
    Ref<SunLight> sun;
    Ref<SpecularLight> specularLight;
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<const Occluders*> occluders;
    std::unordered_map<int, Lightmap> lightmaps;
    int nextLightmapIndex = 0;
};

}  // namespace corvadine
