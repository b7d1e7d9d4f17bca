/*
 * Turns tagged text into styled runs in one pass from left to right. Plain characters gather until
 * a complete pair of angle brackets turns up; they are then stored under the style in force, and
 * the tag changes that style or adds a sprite. Each kind of tag keeps its own stack, so tags of
 * different kinds may close in any order. What does not read as a tag stays in the text. The
 * helpers at the end escape text, strip its tags or wrap it in a colour, in the same syntax.
 */
#include "platform/ui/rich_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace corvadine {
namespace {

/// Stands for a "<" that opens no tag.
constexpr std::string_view escapedBracket = "<lt>";
// Bounds sizes and baseline offsets alike, after multiples of the type size have been worked out.
constexpr float largestSize = 400;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

constexpr NamedColor namedColors[] = {
    {"black", 0x000000FF},  {"blue", 0x0000FFFF}, {"green", 0x00FF00FF}, {"grey", 0x808080FF},   {"orange", 0xFF8000FF},
    {"purple", 0xA020F0FF}, {"red", 0xFF0000FF},  {"white", 0xFFFFFFFF}, {"yellow", 0xFFEB04FF},
};

// The low byte is the opacity and the rest is the colour: 0xFF8000FF splits into 0xFF8000 and 255
// / 255 = 1.
Color Unpack(std::uint32_t rgba) {
    return Color::Hex(static_cast<int>(rgba >> 8), static_cast<float>(rgba & 0xFF) / 255);
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes the whole of `text` or nothing. from_chars stops at the first character that does not fit,
// so "12px" leaves `end` short of the end and gives none, as do an empty text and a number out of
// range.
template <class Number, class... Base>
std::optional<Number> Read(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Color> ReadColor(std::string_view value) {
    value = Unquoted(value);
    if (!Consume(value, "#")) {
        const auto named = std::ranges::find(namedColors, value, &NamedColor::name);
        if (named == std::end(namedColors)) return std::nullopt;
        return Unpack(named->rgba);
    }
    const auto digits = Read<std::uint32_t>(value, 16);
    // The length has to be checked apart from the number, since "F00" reads well as hexadecimal
    // but is no colour here.
    if (!digits || (value.size() != 6 && value.size() != 8)) return std::nullopt;
    // Six digits get full opacity: FF8000 becomes FF8000FF.
    return Unpack(value.size() == 6 ? *digits << 8 | 0xFF : *digits);
}

/// Canvas units, or multiples of `em` when the value says so.
std::optional<float> ReadLength(std::string_view value, float em) {
    const bool relative = value.ends_with("em");
    const auto number = Read<float>(relative ? value.substr(0, value.size() - 2) : value);
    if (!number) return std::nullopt;
    const float length = relative ? *number * em : *number;
    // from_chars also accepts "inf" and "nan"; this comparison is false for both, so neither gets
    // into a layout.
    return std::abs(length) <= largestSize ? std::optional(length) : std::nullopt;
}

/// `tag` is what follows the word "sprite".
std::optional<TextRun::SpriteTag> ReadSprite(std::string_view tag) {
    constexpr std::string_view colorAttribute = " color=";
    TextRun::SpriteTag sprite;
    // The colour is cut off first, so that the name or index is all that remains: ` name="star"
    // color=#FF0000` leaves ` name="star"`. A colour that cannot be read spoils the whole tag.
    if (const auto at = tag.find(colorAttribute); at != std::string_view::npos) {
        sprite.color = ReadColor(tag.substr(at + colorAttribute.size()));
        if (!sprite.color) return std::nullopt;
        tag = tag.substr(0, at);
    }
    if (Consume(tag, " name=")) {
        sprite.name = Unquoted(tag);
        return sprite;
    }
    const auto index = Consume(tag, "=") ? Read<int>(tag) : std::nullopt;
    if (!index) return std::nullopt;
    sprite.index = *index;
    return sprite;
}

/// The values of the open tags of one kind, innermost last.
template <class Value>
class Nesting {
public:
    // An unreadable value opens nothing, and the false makes the parser keep the tag as text.
    bool Open(std::optional<Value> value) {
        if (value) values.push_back(std::move(*value));
        return value.has_value();
    }

    /// A closing tag with nothing to close is still a tag, and vanishes.
    bool Close() {
        if (!values.empty()) values.pop_back();
        return true;
    }

    std::optional<Value> Current() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

private:
    std::vector<Value> values;
};

class Parser {
public:
    explicit Parser(float baseSize) : baseSize(baseSize) {}

    // Runs on a temporary only, because it moves the runs out and leaves unclosed tags on the
    // stacks.
    std::vector<TextRun> Parse(std::string_view text) && {
        while (!text.empty()) {
            if (Consume(text, escapedBracket)) {
                pending += '<';
                continue;
            }
            // Looks for either bracket, so a second "<" before any ">" shows that the first opened
            // no tag: in "a < b<b>" the first stays text and "<b>" still works.
            const auto end = text.front() == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && text[end] == '>') {
                // Must come before Apply, because the text so far belongs to the style before the
                // tag. If the tag is refused, the text is merely split into two runs of the same
                // style.
                Flush();
                if (Apply(text.substr(1, end - 1))) {
                    text.remove_prefix(end + 1);
                    continue;
                }
            }
            // Only one character is taken, so the scan resumes right behind a refused bracket.
            pending += text.front();
            text.remove_prefix(1);
        }
        Flush();
        return std::move(runs);
    }

private:
    float Size() const { return sizes.Current().value_or(baseSize); }

    TextRun::Style Style() const {
        return {.color = colors.Current(),
                .size = Size(),
                .rise = rises.Current().value_or(0),
                .bold = bolds.Current().has_value(),
                .italic = italics.Current().has_value(),
                .link = links.Current().value_or("")};
    }

    void Flush() {
        if (!pending.empty()) runs.push_back({std::move(pending), std::nullopt, Style()});
        // A string that was moved from has no certain content, so it is emptied before it gathers
        // more.
        pending.clear();
    }

    /// False when `tag` is no tag.
    bool Apply(std::string_view tag) {
        if (Consume(tag, "/")) return Close(tag);
        if (tag == "b") return bolds.Open(true);
        if (tag == "i") return italics.Open(true);
        if (Consume(tag, "color=")) return colors.Open(ReadColor(tag));
        // Relative values refer to the size in force: inside <size=20>, "0.1em" raises the text by
        // 2.
        if (Consume(tag, "voffset=")) return rises.Open(ReadLength(tag, Size()));
        if (Consume(tag, "link=")) return links.Open(std::string(Unquoted(tag)));
        if (Consume(tag, "size=")) {
            const auto size = ReadLength(tag, Size());
            // An empty optional compares less than any number, so this refuses an unreadable size
            // along with zero and negative ones.
            return size > 0.0f && sizes.Open(size);
        }
        const auto sprite = Consume(tag, "sprite") ? ReadSprite(tag) : std::nullopt;
        // The empty text is what keeps sprites out of PlainText.
        if (sprite) runs.push_back({"", sprite, Style()});
        return sprite.has_value();
    }

    bool Close(std::string_view name) {
        if (name == "b") return bolds.Close();
        if (name == "i") return italics.Close();
        if (name == "color") return colors.Close();
        if (name == "voffset") return rises.Close();
        if (name == "link") return links.Close();
        return name == "size" && sizes.Close();
    }

    float baseSize;
    Nesting<Color> colors;
    Nesting<float> sizes;
    Nesting<float> rises;
    Nesting<bool> bolds;
    Nesting<bool> italics;
    Nesting<std::string> links;
    std::string pending;
    std::vector<TextRun> runs;
};

}  // namespace

std::string Literal(std::string_view text) {
    std::string literal;
    for (const char c : text) {
        if (c == '<') {
            // The parser turns this back into a bracket before it looks for tags, so the bracket
            // can never open one.
            literal += escapedBracket;
        } else {
            literal += c == '\n' || c == '\r' ? ' ' : c;
        }
    }
    return literal;
}

std::string PlainText(std::string_view richText) {
    std::string plain;
    for (const TextRun& run : ParseRichText(richText, 1)) plain += run.text;
    return plain;
}

std::string Colored(std::string_view richText, Color color) {
    // `richText` goes in unescaped, so that its own tags keep working; a name or other foreign
    // text has to pass through Literal first.
    return fmt::format("<color=#{}>{}</color>", ToHex(color), richText);
}

std::vector<TextRun> ParseRichText(std::string_view richText, float size) {
    return Parser(size).Parse(richText);
}

}  // namespace corvadine
