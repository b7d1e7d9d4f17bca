// What a label can be given to show.

#include "platform/ui/rich_text.h"

#include "fuzz.h"
#include "platform/ui/text_layout.h"

namespace corvadine {

void Fuzz(std::span<const std::uint8_t> input) {
    constexpr float size = 14;
    // Chance alone would seldom open a tag.
    constexpr std::string_view openings[] = {
        "", "<color=", "<size=", "<voffset=", "<sprite=", "<sprite name=\"", "<link=\""};
    std::string text;
    while (!input.empty()) {
        // One byte serves twice: it picks the opening and is then the length that TakePiece reads.
        // A 9 gives "<size=" (9 % 7 = 2) and up to nine bytes after it.
        text += openings[input[0] % std::size(openings)];
        text += AsText(TakePiece(input));
    }
    // The result is dropped; the layout only has to survive the text.
    LayOutText(text, {.size = size}, {200, 40});

    for (const TextRun& run : ParseRichText(Literal(text), size)) {
        const TextRun::Style& style = run.style;
        const bool isPlain = !style.color && style.size == size && style.rise == 0 && !style.bold && !style.italic;
        Require(isPlain && style.link.empty() && !run.sprite, "a literal text has opened a tag");
    }
}

}  // namespace corvadine
