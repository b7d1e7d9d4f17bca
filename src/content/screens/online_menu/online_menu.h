#pragma once

namespace corvadine {
class Canvas;
class MainMenu;
class Object;
}  // namespace corvadine

namespace corvadine::content {

/// Returns the multiplayer panel. Its close button leads back to `home`.
Object& BuildOnlineMenu(MainMenu& mainMenu, Canvas& canvas, Object& home);

}  // namespace corvadine::content
