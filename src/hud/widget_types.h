#pragma once

#include <memory>

// The widgets that the screens' headers refer to, without the cost of including the UI module.
namespace corvadine {

class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class InputField;
class Label;
class ScrollView;
class Toggle;
class UiRect;
struct Sprite;

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace corvadine
