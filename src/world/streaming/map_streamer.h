#pragma once

#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class Collider;
class PlayerPosition;
class PropsStreamer;
class TerrainStreamer;

/// Switches the contents of the loaded blocks on and off by their distance from the player, a slice each frame.
class MapStreamer final : public Singleton<MapStreamer> {
public:
    /// A list that is gone through over many frames.
    template <class T>
    struct Sweep {
        std::vector<Ref<T>> entries;
        int cursor = 0;
    };

    /// In metres, to an object's pivot.
    float terrainDistance = 350;
    float collidersDistance = 200;

    // The blocks' contents enter themselves here.
    Sweep<Object> buildings;
    Sweep<TerrainStreamer> terrains;
    Sweep<Collider> meshColliders;
    Sweep<Collider> boxColliders;
    std::vector<Ref<PropsStreamer>> mainProps;

    void SetPlayerPosition(PlayerPosition& player);
    Vec3 GetPlayerPosition() const;

    /// While the player is in an interior, only the buildings and props right around him stay.
    void HideCity() { cityHidden = true; }
    void ShowCity() { cityHidden = false; }
    /// The square of the radius that takes the place of this one in metres, indoors or out.
    float SqrReach(float radius) const { return cityHidden ? radius : Square(radius); }

    /// Takes the terrain away for this many seconds, and the buildings for twice as long.
    void DisableMap(float time);

    /// How many entries of a list are tested in one frame.
    static int MaxPerFrame(int totalObjects);

private:
    void Start() override;
    void Update() override;

    void StreamProps();

    Ref<PlayerPosition> playerPosition;
    bool cityHidden = false;
    float buildingsDistance = 0;
    /// Seconds left of each blackout.
    float buildingsDisabled = 0;
    float terrainDisabled = 0;
    int propsPerFrame = 0;
    int currentPropIndex = 0;
};

}  // namespace corvadine
