#pragma once

#include <string>
#include <string_view>

#include "platform/base/signal.h"
#include "platform/ui/pointer_handler.h"

namespace corvadine {

class Label;

/// One line of text that the player types. A tap gives it the keyboard, which it then has to itself.
class InputField final : public Interactive {
public:
    enum class Edit { Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

    std::string Text() const;
    /// Cut to the limit. Raises `changed`, unless it has that text already.
    void SetText(std::string_view text);

    bool IsFocused() const;
    void Focus();
    /// Gives the keyboard back and raises `editEnded`.
    void EndEdit();

    /// What the keyboard does to the focused field. Cancel brings back the text that it had when it was focused.
    void Type(std::string_view text);
    void Apply(Edit edit);

    Signal<const std::string&> changed;
    /// After Enter, Escape or a touch elsewhere; not when the field is hidden.
    Signal<const std::string&> editEnded;
    /// After Enter only, following `editEnded`.
    Signal<const std::string&> submitted;

    /// In UTF-16 units.
    int characterLimit = 256;
    bool focusesWhenShown = false;

    /// Left-aligned and unwrapped, under a mask: it slides to keep the caret, its child, in view.
    Ref<Label> label;
    Ref<UiRect> caret;
    /// Shows while the field is empty.
    Ref<Label> placeholder;

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const Pointer&) override;

    void Replace(std::u32string newCharacters, std::size_t newCaretIndex);
    void Show();

    std::u32string characters;
    std::u32string charactersAtFocus;
    std::size_t caretIndex = 0;
    float caretMovedAt = 0;
};

}  // namespace corvadine
