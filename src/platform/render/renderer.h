#pragma once

#include <limits>

#include "platform/math/bounds.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace corvadine {

class DrawQueue;

/// Anything that cameras draw. Its object's components get `OnBecameVisible` and `OnBecameInvisible` as it comes into
/// the view of some camera and leaves that of all.
class Renderer : public Component {
public:
    /// -1 for none.
    int lightmapIndex = -1;
    Vec4 lightmapScale;
    /// It is drawn only between these distances from the camera, which is how detail is left out far away.
    float minDistance = 0;
    float maxDistance = std::numeric_limits<float>::infinity();
    /// Distances are measured to the nearest point of the bounds, or else to the object. Renderers that take turns
    /// on one object need the latter.
    bool measureToPivot = false;
    /// A narrow lens counts as standing nearer, unless what takes over from this renderer may not be loaded.
    bool followsZoom = true;

    /// The material that it draws with.
    const MaterialPtr& SharedMaterial() const { return material; }
    /// Drops the own copy.
    void SetSharedMaterial(MaterialPtr shared);
    /// A copy of the material that only this renderer draws with, made at the first call.
    const std::shared_ptr<Material>& OwnMaterial();

    bool IsVisible() const { return visible && IsLive(); }
    /// Empty when it has nothing to show.
    virtual const Bounds& WorldBounds() = 0;
    /// Within `WorldBounds`, and as tight round what it draws now as it knows: for asking whether something hides it.
    virtual const Bounds& DrawnBounds() { return WorldBounds(); }
    /// Hands over its triangles for one view.
    virtual void Submit(DrawQueue& queue) = 0;

protected:
    explicit Renderer(MaterialPtr material) : material(std::move(material)) {}

    /// Scenery that nobody asks about saves being tested in every frame.
    bool tracksVisibility = true;

    /// Whoever overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

    /// The point to which the distance from a camera is measured.
    Vec3 RangePoint(Vec3 eye) { return measureToPivot ? position() : WorldBounds().ClosestPoint(eye); }

private:
    friend class Graphics;

    /// Called for each drawn view, whether or not the renderer is in it.
    virtual void Anticipate(Vec3 /*eye*/) {}
    void SetVisible(bool seen);

    MaterialPtr material;
    std::shared_ptr<Material> ownMaterial;
    /// What the object was last told.
    bool visible = false;
    /// Its place in the list of live renderers.
    std::size_t slot = 0;
};

}  // namespace corvadine
