#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/service.h"
#include "platform/base/signal.h"
#include "platform/render/overlay.h"
#include "platform/ui/pointer_dispatcher.h"

namespace corvadine {

class Canvas;
class GlyphAtlas;
class InputField;
class Widget;

/// A widget as it stands on the screen now.
struct PlacedWidget {
    Ref<Widget> widget;
    UiFrame frame;
    /// What the groups and masks above it do to it.
    float alpha = 1;
    std::optional<DrawList::Clip> clip;
    bool takesTouches = true;
    int sortOrder = 0;
    float pixelsPerUnit = 1;

    bool Covers(Vec2 pixel) const;
};

/// All canvases together: what is on the screen, and who gets the fingers and the keyboard.
class Ui final : public Service<Ui>, private Overlay {
public:
    Ui();
    ~Ui();

    static PointerDispatcher& Dispatcher() { return Current().dispatcher; }
    static InputField* FocusedField() { return Current().focusedField; }
    /// Raised whenever the player works a button or a toggle.
    static Signal<>& Operated() { return Current().operated; }

    /// Every widget that is showing, from the bottom to the top.
    static std::vector<PlacedWidget> Showing();
    /// The topmost widget that takes touches there.
    static Widget* WidgetAt(Vec2 pixel);

private:
    friend class Canvas;
    friend class InputField;

    void AddCanvas(Canvas& canvas);
    void Fill(DrawList& list) override;

    std::vector<Ref<Canvas>> canvases;
    PointerDispatcher dispatcher;
    Ref<InputField> focusedField;
    Signal<> operated;
    /// Made when the first frame is drawn.
    std::unique_ptr<GlyphAtlas> glyphs;
};

}  // namespace corvadine
