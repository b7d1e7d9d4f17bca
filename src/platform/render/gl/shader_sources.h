#pragma once

#include <string_view>

namespace corvadine::gl {

/// The text of one program. Both stages get `sharedSource` first, and `VARYING` means `out` or `in` as fits the stage.
struct ShaderSource {
    std::string_view varyings;
    std::string_view vertex;
    std::string_view fragment;
};

/// The uniforms and functions that all programs have in common.
extern const std::string_view sharedSource;
/// The attributes of a mesh vertex and its way to the screen.
extern const std::string_view sharedVertexSource;

/// Switches: TEXTURED, FACADE, BAKED, INDOOR.
extern const ShaderSource litSource;
/// Switch: TEXTURED.
extern const ShaderSource unlitSource;
extern const ShaderSource waterSource;
/// Switch: PLAIN.
extern const ShaderSource skySource;
/// Switch: ROUNDED.
extern const ShaderSource overlaySource;
/// Switch: SMEAR for the first pass.
extern const ShaderSource motionBlurSource;
/// Smooths the stairs along the edges in a picture of the world. Switch: FIND for the pass that marks them.
extern const ShaderSource smoothEdgesSource;

}  // namespace corvadine::gl
