/*
 * Converts plain text into contours of straight segments. The text is shaped first, then HarfBuzz
 * replays the strokes of each glyph through callbacks into a tracer, which scales and shifts every
 * point to the glyph's place. The outline's width grows by each advance and so serves as the pen
 * position too.
 */
#include <memory>

#include "platform/ui/rich_text.h"
#include "platform/ui/text/shaping.h"
#include "platform/ui/text/typeface.h"
#include "platform/ui/text_layout.h"

namespace corvadine {
namespace {

constexpr int stepsPerCurve = 8;

/// Collects a glyph's strokes as straight segments.
struct Tracer {
    TextOutline outline;
    Vec2 origin;
    float scale = 1;

    // Needs an open contour, so a move has to come before any line or curve.
    void Add(Vec2 point) { outline.contours.back().push_back(origin + point * scale); }
};

void MoveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    auto& tracer = *static_cast<Tracer*>(data);
    tracer.outline.contours.emplace_back();
    tracer.Add({x, y});
}

void LineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<Tracer*>(data)->Add({x, y});
}

void CurveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t* state, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
    // Begins at 1, as the curve's starting point is already the contour's last point. At step 8, t
    // is 1 and the end point is hit exactly.
    for (int step = 1; step <= stepsPerCurve; ++step) {
        const float t = static_cast<float>(step) / stepsPerCurve;
        const float u = 1 - t;
        static_cast<Tracer*>(data)->Add(Vec2(state->current_x, state->current_y) * (u * u * u) +
                                        Vec2(x1, y1) * (3 * u * u * t) + Vec2(x2, y2) * (3 * u * t * t) +
                                        Vec2(x, y) * (t * t * t));
    }
}

}  // namespace

TextOutline OutlineText(std::string_view text, float size) {
    const std::unique_ptr<hb_draw_funcs_t, decltype(&hb_draw_funcs_destroy)> pen(hb_draw_funcs_create(),
                                                                                 hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(pen.get(), MoveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), LineTo, nullptr, nullptr);
    // No callback is set for quadratic curves, because HarfBuzz then passes them on as cubic ones.
    hb_draw_funcs_set_cubic_to_func(pen.get(), CurveTo, nullptr, nullptr);

    Tracer tracer;
    std::vector<std::string> links;
    // Literal keeps brackets from acting as tags and turns line breaks into spaces, so each piece
    // here is a glyph that has a typeface.
    for (const ShapedPiece& piece : Shape(Literal(text), {.size = size}, links)) {
        tracer.origin = Vec2(tracer.outline.width, 0) + piece.position;
        tracer.scale = size * piece.typeface->EmsPerUnit();
        hb_font_get_glyph_shape(piece.typeface->Shaper(), piece.glyph, pen.get(), &tracer);
        tracer.outline.width += piece.advance;
    }
    return std::move(tracer.outline);
}

}  // namespace corvadine
