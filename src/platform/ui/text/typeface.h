#pragma once

#include <hb.h>

#include <memory>
#include <string>

namespace corvadine {

/// One installed font, ready for shaping. It never changes, so any thread may use it.
class Typeface {
public:
    /// The first font that has `character`: the game's own, then those for Thai and for Arabic.
    static const Typeface& For(char32_t character, bool bold);

    Typeface(const char* family, int weight);

    bool Has(char32_t character) const;
    hb_font_t* Shaper() const { return font.get(); }
    /// Turns the shaper's units into multiples of the type size.
    float EmsPerUnit() const { return emsPerUnit; }
    const std::string& File() const { return file; }

private:
    std::string file;
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font{nullptr, hb_font_destroy};
    float emsPerUnit = 0;
};

}  // namespace corvadine
