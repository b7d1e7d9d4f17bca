/*
 * Turns the on-screen control layout into one line of text and back. Writer and reader must agree
 * on the field order: the default flag, then x and y of position, size and anchor, for each
 * control in turn.
 */
#include "core/profile/control_info_data.h"

#include <charconv>

#include "platform/base/text.h"

namespace corvadine {
namespace {

/// The shortest text that reads back the same, and never with an exponent.
std::string PlainDecimal(float number) {
    // Room for any finite float: the largest takes 39 digits and a sign.
    char digits[64];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

}  // namespace

std::string WriteControlsLayout(const ControlsLayout& layout) {
    std::string text;
    for (const ControlInfoData& control : layout) {
        if (!text.empty()) text += ',';
        text += control.isDefault ? '1' : '0';
        for (const Vec2 pair : {control.position, control.size, control.anchor}) {
            text += ',' + PlainDecimal(pair.x) + ',' + PlainDecimal(pair.y);
        }
    }
    return text;
}

void ReadControlsLayout(std::string_view text, ControlsLayout& layout) {
    const std::vector<std::string> fields = Split(text, ",");
    auto field = fields.begin();
    for (ControlInfoData& control : layout) {
        if (field == fields.end()) return;
        control.isDefault = ParseInt(*field++) == 1;
        for (Vec2* pair : {&control.position, &control.size, &control.anchor}) {
            // A pair is replaced whole or not at all, so a text cut after an x keeps the old x and
            // y.
            if (fields.end() - field < 2) return;
            *pair = {ParseFloat(field[0]).value_or(0), ParseFloat(field[1]).value_or(0)};
            field += 2;
        }
    }
}

}  // namespace corvadine
