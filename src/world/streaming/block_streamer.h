#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class Collider;

/// Marks a block's ground, which the map streamer shows and hides.
class TerrainStreamer final : public Component {};

/// Hands a block's buildings and their colliders to the map streamer.
class BuildingsStreamer final : public Component {
public:
    bool streamBuildings = true;
    std::vector<Ref<Object>> buildings;
    std::vector<Ref<Collider>> meshColliders;
    std::vector<Ref<Collider>> boxColliders;

private:
    void Start() override;
};

/// The root of a block scene, which bears the scene's name and stands on its reference point.
class BlockStreamer final : public Component {
public:
    Ref<TerrainStreamer> terrain;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvadine
