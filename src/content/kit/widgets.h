#pragma once

#include <functional>
#include <string>

#include "content/kit/icons.h"
#include "content/kit/place.h"
#include "content/kit/theme.h"
#include "platform/input/bindings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace corvadine::content {

/// What a new widget hangs from: an object, any component on it, or null for a root (a canvas, or a template's row).
struct Under {
    Under(std::nullptr_t) {}
    Under(Object& object) : object(&object) {}
    Under(const Component& component) : object(&component.object()) {}

    Object* object = nullptr;
};

Canvas& AddCanvas(Under parent, std::string name, int sortOrder);
/// Makes a rectangle of another canvas one that is switched on and off by itself.
Canvas& MakeNestedCanvas(UiRect& rect);

/// Holds other widgets, and shows nothing itself.
UiRect& AddRect(Under parent, std::string name, const Place& place);
Image& AddImage(Under parent, std::string name, const Place& place, SpritePtr sprite, Color color = Color::white);
Image& AddIcon(Under parent, Icon icon, const Place& place, Color color = theme::text);
/// A rounded plate with a hairline rim. It stops touches.
Image& AddPanel(Under parent, std::string name, const Place& place, Color color = theme::panel);

/// Unless the format says otherwise, a text is centred, wraps, and shrinks to fit its place.
Label& AddLabel(Under parent, std::string name, const Place& place, std::string text, TextFormat format = {},
                Color color = theme::text);
/// The same with a rim, for text straight over the city or in a colour too dark for its panel.
Label& AddOutlinedLabel(Under parent, std::string name, const Place& place, std::string text, TextFormat format = {},
                        Color color = theme::text);

/// Lets a child vanish with its parent's widget.
template <class T>
T& AsTrimming(T& widget) {
    widget.hidesWithParent = true;
    return widget;
}

/// Disabling the face hides the whole button.
struct ButtonParts {
    Button& button;
    Image& face;
    /// Null on a button without one.
    Label* caption = nullptr;

    operator Under() const { return button; }
    Object& object() const { return button.object(); }

    /// `AddButton(...).Calls(menu, &MainMenu::ShowSettingsPanel, 2)`. The action goes away with its owner.
    template <class Owner, class Method, class... Args>
    ButtonParts Calls(Owner& owner, Method method, Args... args) const {
        button.clicked.Connect(owner, [&owner, method, args...] { std::invoke(method, owner, args...); });
        return *this;
    }

    /// For an action that needs no owner but the button.
    ButtonParts Does(std::function<void()> action) const;
    /// The key that presses it on a desktop.
    ButtonParts WithKey(Key key, int rank = 0) const;
    /// Puts an icon before the caption.
    ButtonParts WithIcon(Icon icon) const;
};

/// Its object is named after the caption.
ButtonParts AddButton(Under parent, const Place& place, std::string caption, Color color = theme::neutral);
ButtonParts AddIconButton(Under parent, std::string name, const Place& place, Icon icon, Color color = theme::neutral);
/// Makes any picture a button.
ButtonParts MakeButton(Image& face);

/// A switch at the right end of a line of text, all of which can be tapped. Its object is named after the caption.
Toggle& AddToggle(Under parent, const Place& place, std::string caption);
Slider& AddSlider(Under parent, std::string name, const Place& place, int minValue, int maxValue);
InputField& AddInputField(Under parent, std::string name, const Place& place, std::string placeholder,
                          int characterLimit);

/// Returns the fill, whose parent is the track. Disabling the track hides both.
Image& AddProgressBar(Under parent, std::string name, const Place& place, Color color);

enum class Scrolls { Vertically, Horizontally, BothWays };

/// The content hangs from the top left corner and spans the axis that does not scroll; set its other size.
ScrollView& AddScrollView(Under parent, std::string name, const Place& place, Scrolls axes = Scrolls::Vertically);

struct DialogParts {
    /// Put the dialog's things on this. It keeps the mouse free while it shows.
    Image& panel;
    Label& title;

    operator Under() const { return panel; }
    Object& object() const { return panel.object(); }
};

/// The room that a dialog's title takes at its top.
inline constexpr float dialogTitleHeight = 44;

/// A centred panel with a title.
DialogParts AddDialog(Under parent, std::string name, Vec2 size, std::string title);
/// A cross in the top right corner, named "Close".
ButtonParts AddCloseButton(Under panel);
/// Dims the whole parent and stops touches.
Image& AddScrim(Under parent, std::string name);

}  // namespace corvadine::content
