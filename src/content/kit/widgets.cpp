/*
 * Builds the interface's widgets as trees of objects. AddRect makes an object and places it,
 * AddImage and AddLabel put something visible on it, and the larger widgets are put together from
 * these. Buttons, toggles, sliders, input fields and scroll views start from a picture that takes
 * touches; their component goes on that picture's object and is then handed the child parts that
 * it works with. Callers get references to the finished parts, so they can set or connect more
 * afterwards.
 */
#include "content/kit/widgets.h"

namespace corvadine::content {
namespace {

constexpr Color rimColor = Color::white.WithAlpha(0.16f);
/// A button's lip takes this much from the bottom of its face.
constexpr float lipHeight = 2;

/// A clear picture that only catches touches.
Image& AddTouchArea(Under parent, std::string name, const Place& place) {
    Image& area = AddImage(parent, std::move(name), place, nullptr, Color::clear);
    area.takesTouches = true;
    return area;
}

// Both looks have the same place and differ in colour and knob. The knob's centre lies 10 units
// from the middle of a pill 42 wide, so its 17 units end 21 - 10 - 8.5 = 2.5 short of the pill's
// end, the same margin as above and below it: (22 - 17) / 2.
Object& AddSwitchLook(Under toggle, bool on) {
    const Place place = Place::At(Align::Right, {}, {42, 22});
    Image& pill = AddImage(toggle, on ? "On" : "Off", place, theme::PillShape(), on ? theme::confirm : theme::neutral);
    AddImage(pill, "Knob", Place::Centered({17, 17}, {on ? 10.0f : -10.0f, 0}), theme::DiscShape(),
             on ? theme::text : theme::dimText);
    return pill.object();
}

}  // namespace

UiRect& AddRect(Under parent, std::string name, const Place& place) {
    // Without a parent the object becomes a root of its own.
    Object& object = parent.object ? parent.object->AddChild(std::move(name)) : NewObject(std::move(name));
    UiRect& rect = object.Add<UiRect>();
    place.ApplyTo(rect);
    return rect;
}

Canvas& AddCanvas(Under parent, std::string name, int sortOrder) {
    Canvas& canvas = MakeNestedCanvas(AddRect(parent, std::move(name), Place::Filling()));
    canvas.sortOrder = sortOrder;
    return canvas;
}

Canvas& MakeNestedCanvas(UiRect& rect) {
    return rect.object().Add<Canvas>();
}

Image& AddImage(Under parent, std::string name, const Place& place, SpritePtr sprite, Color color) {
    Image& image = AddRect(parent, std::move(name), place).object().Add<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

Image& AddIcon(Under parent, Icon icon, const Place& place, Color color) {
    Image& image = AddImage(parent, "Icon", place, IconSprite(icon), color);
    image.keepsAspect = true;
    return image;
}

Image& AddPanel(Under parent, std::string name, const Place& place, Color color) {
    Image& panel = AddImage(parent, std::move(name), place, theme::PanelShape(), color);
    panel.takesTouches = true;
    // The rim is a picture of its own, so it has to be marked as trimming to vanish when the
    // panel's picture is disabled.
    AsTrimming(AddImage(panel, "Rim", Place::Filling(), theme::RimShape(), rimColor));
    return panel;
}

Label& AddLabel(Under parent, std::string name, const Place& place, std::string text, TextFormat format, Color color) {
    Label& label = AddRect(parent, std::move(name), place).object().Add<Label>();
    label.SetText(std::move(text));
    label.format = std::move(format);
    label.SetColor(color);
    return label;
}

Label& AddOutlinedLabel(Under parent, std::string name, const Place& place, std::string text, TextFormat format,
                        Color color) {
    Label& label = AddLabel(parent, std::move(name), place, std::move(text), std::move(format), color);
    label.outlined = true;
    return label;
}

ButtonParts ButtonParts::Does(std::function<void()> action) const {
    // The button is the owner of its own connection, so the action lasts as long as the button
    // does. Returning the parts lets calls be chained; the copy refers to the same widgets.
    button.clicked.Connect(button, std::move(action));
    return *this;
}

ButtonParts ButtonParts::WithKey(Key key, int rank) const {
    object().Add<KeyBinding>(key, rank);
    return *this;
}

// Needs a button with a caption, as AddButton makes it, because the caption is moved to make room.
// The icon covers 11 to 30 from the left edge, and the caption then starts at 32.
ButtonParts ButtonParts::WithIcon(Icon icon) const {
    AsTrimming(AddIcon(face, icon, Place::At(Align::Left, {11, lipHeight / 2}, {19, 19})));
    Place::Filling(32, lipHeight, 8, 0).ApplyTo(caption->rect());
    return *this;
}

// Leaves the caption null. Pictures made by AddImage get their touches switched on here.
ButtonParts MakeButton(Image& face) {
    face.takesTouches = true;
    return {face.object().Add<Button>(), face};
}

ButtonParts AddButton(Under parent, const Place& place, std::string caption, Color color) {
    // The object's name is taken from the caption here, before the next statement moves the string
    // into the label.
    ButtonParts parts = MakeButton(AddImage(parent, PlainText(caption), place, theme::ButtonShape(), color));
    parts.caption = &AsTrimming(AddLabel(parts.face, "Caption", Place::Filling(6, lipHeight, 6, 0), std::move(caption),
                                         {.size = theme::buttonSize}));
    return parts;
}

ButtonParts AddIconButton(Under parent, std::string name, const Place& place, Icon icon, Color color) {
    const ButtonParts parts = MakeButton(AddImage(parent, std::move(name), place, theme::ButtonShape(), color));
    // The icon gets the middle 60 percent of the face each way, and keeps its proportions within
    // that. On a face of 32 x 31 it has 19.2 x 18.6 units. Half the lip's height lifts it to the
    // middle of the part above the lip.
    AsTrimming(AddIcon(parts.face, icon, {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, lipHeight / 2}, {}}));
    return parts;
}

Toggle& AddToggle(Under parent, const Place& place, std::string caption) {
    Toggle& toggle = AddTouchArea(parent, PlainText(caption), place).object().Add<Toggle>();
    // The caption stops 48 units before the right end: 42 for the switch and 6 of space.
    AddLabel(toggle, "Caption", Place::Filling(0, 0, 48, 0), std::move(caption),
             {.size = theme::buttonSize, .align = Align::Left});
    // Both looks exist from the start, one over the other, and the toggle holds a reference to
    // each.
    toggle.onLook = AddSwitchLook(toggle, true);
    toggle.offLook = AddSwitchLook(toggle, false);
    return toggle;
}

Slider& AddSlider(Under parent, std::string name, const Place& place, int minValue, int maxValue) {
    constexpr float knobSize = 20;
    Slider& slider = AddTouchArea(parent, std::move(name), place).object().Add<Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    // The track is one knob narrower than the touch area, so a knob centred on either end of it
    // stays inside. In a place 200 wide the track runs from 10 to 190, and the knob reaches from 0
    // to 200. Touches still count over the whole place, not just the track's 7 units of height.
    const Place across{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-knobSize, 7}};
    Image& track = AddImage(slider, "Track", across, theme::PillShape(), theme::neutral);
    slider.track = track.rect();
    slider.fill = AddImage(track, "Fill", Place::Filling(), theme::PillShape(), theme::primary).rect();
    slider.handle =
        AddImage(track, "Knob", Place::Centered({knobSize, knobSize}), theme::DiscShape(), theme::text).rect();
    return slider;
}

InputField& AddInputField(Under parent, std::string name, const Place& place, std::string placeholder,
                          int characterLimit) {
    // Typed text stays on one line at its full size. What does not fit runs on past the window,
    // whose mask cuts it off.
    const TextFormat line{.size = theme::bodySize, .align = Align::Left, .wrap = false, .shrink = false};
    InputField& field = AddPanel(parent, std::move(name), place, theme::well).object().Add<InputField>();
    field.characterLimit = characterLimit;
    UiRect& window = AddRect(field, "Window", Place::Filling(7, 0, 7, 0));
    window.object().Add<Mask>();
    // These 2 units leave room inside the mask for the caret, which is 1.4 wide, at the very start
    // of the text.
    const Place inside = Place::Filling(2, 0, 2, 0);
    field.placeholder =
        AddLabel(window, "Placeholder", inside, std::move(placeholder), line, theme::dimText.WithAlpha(0.6f));
    field.label = AddLabel(window, "Text", inside, "", line);
    // As a child of the label, the caret has its place measured from the text's left edge.
    field.caret =
        AddImage(*field.label, "Caret", Place::Around(Align::Left, {}, {1.4f, 16}), nullptr, theme::gold).rect();
    return field;
}

Image& AddProgressBar(Under parent, std::string name, const Place& place, Color color) {
    Image& track = AddImage(parent, std::move(name), place, theme::BarShape(), theme::well);
    // The fill's place is inset by 1 unit, so the track shows round it as a border.
    return AsTrimming(AddImage(track, "Fill", Place::Filling(1), theme::BarShape(), color));
}

ScrollView& AddScrollView(Under parent, std::string name, const Place& place, Scrolls axes) {
    ScrollView& view = AddTouchArea(parent, std::move(name), place).object().Add<ScrollView>();
    view.object().Add<Mask>();
    view.horizontal = axes != Scrolls::Vertically;
    view.vertical = axes != Scrolls::Horizontally;
    // Equal anchors on an axis leave the content's size there to the caller; anchors 0 and 1 tie
    // it to the view. Scrolling vertically gives (0, 1) to (1, 1), the whole top edge;
    // horizontally (0, 0) to (0, 1), the whole left edge; both ways the top left corner alone.
    const Vec2 anchorMin{0, view.vertical ? 1.0f : 0.0f};
    const Vec2 anchorMax{view.horizontal ? 0.0f : 1.0f, 1};
    view.content = AddRect(view, "Content", {anchorMin, anchorMax, {0, 1}, {}, {}});
    // Only a view that scrolls just vertically gets a thumb, a strip 3 wide along its right edge.
    // In the others `thumb` is left as it was.
    if (axes == Scrolls::Vertically) {
        const Place edge{{1, 0}, {1, 1}, {1, 0.5f}, {}, {3, 0}};
        view.thumb = AddImage(view, "Thumb", edge, theme::PillShape(), theme::dimText.WithAlpha(0.6f)).rect();
    }
    return view;
}

DialogParts AddDialog(Under parent, std::string name, Vec2 size, std::string title) {
    Image& panel = AddPanel(parent, std::move(name), Place::Centered(size));
    panel.object().Add<NeedsPointer>();
    AsTrimming(AddImage(panel, "Rule", Place::TopBand(dialogTitleHeight - 2, 1.5f, 14), nullptr, theme::primary));
    // The title takes the band from 4 to 40 below the top edge, clear of the rule at 42. Its side
    // margins of 44 leave room for the close button, which takes 7 + 32 = 39 units.
    Label& label = AddLabel(panel, "Title", Place::TopBand(4, dialogTitleHeight - 8, 44), std::move(title),
                            {.size = theme::headingSize + 2});
    return {panel, AsTrimming(label)};
}

ButtonParts AddCloseButton(Under panel) {
    return AddIconButton(panel, "Close", Place::At(Align::TopRight, {-7, -6}, {32, 31}), Icon::Close, theme::danger);
}

Image& AddScrim(Under parent, std::string name) {
    Image& scrim = AddImage(parent, std::move(name), Place::Filling(), nullptr, theme::scrim);
    scrim.takesTouches = true;
    return scrim;
}

}  // namespace corvadine::content
