/*
 * Keeps the typed text as UTF-32, so that the caret steps over whole code points, while the limit
 * counts UTF-16 units. Every change of text or caret goes through Replace, which stores both,
 * restarts the blinking, updates the label and then raises `changed` if the text differs. Which
 * field has the keyboard is one pointer in the Ui, shared by all fields.
 */
#include "platform/ui/input_field.h"

#include "platform/base/unicode.h"
#include "platform/ui/label.h"
#include "platform/ui/ui.h"

namespace corvadine {
namespace {

constexpr float blinkSeconds = 0.5f;

bool IsControl(char32_t character) {
    return character < U' ' || character == 0x7F;
}

}  // namespace

void InputField::Validate(Wiring& wiring) const {
    wiring.Require(label, "label");
    wiring.Require(caret, "caret");
    wiring.Require(placeholder, "placeholder");
}

std::string InputField::Text() const {
    return ToUtf8(characters);
}

void InputField::SetText(std::string_view text) {
    // This cut counts code points, of which some take two units, so the loop below may have to cut
    // further. With a limit of 4, four emoji of two units each end up as two.
    std::u32string wanted = ToUtf32(text).substr(0, characterLimit);
    while (Utf16Length(ToUtf8(wanted)) > characterLimit) wanted.pop_back();
    Replace(wanted, wanted.size());
}

bool InputField::IsFocused() const {
    return Ui::FocusedField() == this;
}

void InputField::Focus() {
    if (IsFocused() || !IsLive()) return;
    // The other field's `editEnded` handlers run before this one takes the keyboard.
    if (InputField* other = Ui::FocusedField()) other->EndEdit();
    Ui::Current().focusedField = this;
    charactersAtFocus = characters;
    Replace(characters, characters.size());
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // Cleared before the signal, so that a handler that calls EndEdit again does nothing and one
    // that focuses a field keeps its choice.
    Ui::Current().focusedField = nullptr;
    editEnded.Raise(Text());
}

void InputField::Type(std::string_view text) {
    std::u32string edited = characters;
    std::size_t index = caretIndex;
    for (const char32_t character : ToUtf32(text)) {
        // A character that does not fit is skipped, not the rest: with one unit left, an emoji is
        // passed over and a letter after it still goes in.
        const bool fits = Utf16Length(ToUtf8(edited + character)) <= characterLimit;
        if (fits && !IsControl(character)) edited.insert(index++, 1, character);
    }
    Replace(edited, index);
}

void InputField::Apply(Edit edit) {
    std::u32string edited = characters;
    // At the start this equals the caret, so Backspace erases nothing. Delete at the end likewise
    // erases nothing.
    const std::size_t before = caretIndex > 0 ? caretIndex - 1 : 0;
    switch (edit) {
    case Edit::Backspace: return Replace(edited.erase(before, caretIndex - before), before);
    case Edit::Delete: return Replace(edited.erase(caretIndex, 1), caretIndex);
    case Edit::Left: return Replace(edited, before);
    case Edit::Right: return Replace(edited, std::min(caretIndex + 1, edited.size()));
    case Edit::Home: return Replace(edited, 0);
    case Edit::End: return Replace(edited, edited.size());
    case Edit::Submit: EndEdit(); return submitted.Raise(Text());
    // The old text returns before the edit ends, so `editEnded` already carries it.
    case Edit::Cancel: Replace(charactersAtFocus, charactersAtFocus.size()); return EndEdit();
    }
}

void InputField::OnEnable() {
    Show();
    if (focusesWhenShown) Focus();
}

void InputField::OnDisable() {
    if (IsFocused()) Ui::Current().focusedField = nullptr;
}

void InputField::Update() {
    // A field whose canvas went off must not go on swallowing the keys.
    if (IsFocused() && !label->IsShowing()) OnDisable();
    // The caret shows for the first half of each second since it last moved; at 0.7 seconds it is
    // hidden.
    const bool blinkOn = Repeat(Time::Now() - caretMovedAt, 2 * blinkSeconds) < blinkSeconds;
    caret->object().SetActive(IsFocused() && blinkOn);
}

void InputField::OnPointerClick(const Pointer&) {
    if (IsInteractable()) Focus();
}

void InputField::Replace(std::u32string newCharacters, std::size_t newCaretIndex) {
    const bool differs = newCharacters != characters;
    characters = std::move(newCharacters);
    caretIndex = newCaretIndex;
    caretMovedAt = Time::Now();
    Show();
    if (differs) changed.Raise(Text());
}

void InputField::Show() {
    label->SetText(Literal(Text()));
    placeholder->SetEnabled(characters.empty());

    UiRect& line = label->rect();
    // Literal keeps typed markup from being read as such, so the measured width matches what the
    // label shows.
    const std::string beforeCaret = Literal(ToUtf8(characters.substr(0, caretIndex)));
    float caretX = 0;
    for (const auto& piece : LayOutText(beforeCaret, label->format, line.Size()).pieces) caretX += piece.advance;
    caret->SetAnchoredPosition({caretX, 0});
    line.SetAnchoredPosition({std::min(0.0f, line.Size().x - caretX), line.AnchoredPosition().y});
}

}  // namespace corvadine
