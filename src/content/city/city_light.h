#pragma once

#include <memory>

#include "content/plan/shapes.h"

namespace corvadine {
class Object;
class Renderer;
class Texture;
}  // namespace corvadine

namespace corvadine::content {

/// The town's baked light, by day and by night, for things that stand still out of doors: the shadows of all its
/// buildings and trees, and its pools of lamplight. Nothing is baked until it is first drawn.
///
///     const CityLight light(root, site.plot);
///     light.Apply(AddModel(root, "Front", front));
class CityLight {
public:
    /// For what stands in an area. The lightmaps last as long as `owner`.
    CityLight(Object& owner, plan::Area area);
    /// Only the colours of day and night, without shadows or lamps, for what is anywhere or far away.
    explicit CityLight(Object& owner);

    /// Also makes the renderer's `LitAtNight` surfaces shine at night.
    void Apply(Renderer& renderer) const;
    /// For a scene that has no clock.
    CityLight AlwaysNight() const;

private:
    CityLight(Object& owner, const std::shared_ptr<const Texture>& texture);

    int dayIndex;
    int nightIndex;
    Vec4 scale;
};

}  // namespace corvadine::content
