/*
 * Finds installed fonts through fontconfig and loads them with HarfBuzz, so that a character can
 * be matched to a face that has a glyph for it. `For` tries the bold or regular main face, then
 * the fall-backs in order, and settles for the main face when none has the character. The faces
 * are function statics, built on first use, so the references it returns outlive the callers'
 * work.
 */
#include "platform/ui/text/typeface.h"

#include <fontconfig/fontconfig.h>

#include <array>

namespace corvadine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The closest match among the installed fonts; empty when there are none at all.
std::string FindFontFile(const char* family, int weight) {
    static const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Owned<FcPattern> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                                 weight, static_cast<char*>(nullptr)),
                                  FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Owned<FcPattern> match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The name belongs to `match`, so it is copied into the returned string before the pattern is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

const Typeface& Typeface::For(char32_t character, bool bold) {
    static const Typeface heavy("Roboto Condensed", FC_WEIGHT_BOLD);
    static const Typeface plain("Roboto Condensed", FC_WEIGHT_REGULAR);
    const Typeface& own = bold ? heavy : plain;
    if (own.Has(character)) return own;

    static const std::array fallBacks{Typeface("Loma", FC_WEIGHT_BOLD), Typeface("DejaVu Sans", FC_WEIGHT_BOLD)};
    for (const Typeface& fallBack : fallBacks) {
        if (fallBack.Has(character)) return fallBack;
    }
    return own;
}

Typeface::Typeface(const char* family, int weight) : file(FindFontFile(family, weight)) {
    // Each HarfBuzz object keeps a reference to the one it was made from, so the blob and the face
    // can be released here while the font lives on.
    const Owned<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    font.reset(hb_font_create(face.get()));
    hb_font_make_immutable(font.get());
    // A face with 1000 units to the em gives 0.001, so an advance of 600 units is 0.6 of the type
    // size.
    emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
}

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font.get(), character, &glyph);
}

}  // namespace corvadine
