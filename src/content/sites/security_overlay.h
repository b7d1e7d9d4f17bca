#pragma once

namespace corvadine {
class Object;
class SecurityCameraAnimation;
}  // namespace corvadine

namespace corvadine::content {

/// Makes a canvas, or a widget of one, look like the picture of a security camera.
SecurityCameraAnimation& AddSecurityOverlay(Object& parent);

}  // namespace corvadine::content
