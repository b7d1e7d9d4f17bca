#pragma once

#include <memory>

namespace corvadine {
class Camera;
class Material;
class Object;
}  // namespace corvadine

namespace corvadine::content {

/// What the menu switches by the graphics preset.
struct MenuBackdrop {
    Camera& camera;
    Object& fogSmoke;
    Object& lowSkydome;
    std::shared_ptr<Material> lowSkydomeMat;
};

/// Adds to the main menu's scene a view of the town at dusk, with a camera of depth 0.
MenuBackdrop BuildMenuBackdrop();

}  // namespace corvadine::content
