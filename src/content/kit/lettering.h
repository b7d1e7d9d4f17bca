#pragma once

#include <string_view>

#include "content/kit/mesh_builder.h"

namespace corvadine::content {

struct LetterStyle {
    /// Of a capital, in metres.
    float height = 1;
    /// How far the letters stand out from the wall. At 0 they are flat, and cost a third of the triangles.
    float depth = 0;
    /// The width of a stroke as a share of the height.
    float weight = 0.17f;
    /// When not 0, a longer text is made smaller until it fits.
    float maxWidth = 0;
};

/// Sign letters, centred on `centre` and read by someone who looks along +z; they stand out towards -z. Has capitals
/// (small letters become them), digits and $ & + - . , ' ! / : %.
void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, LetterStyle style, Finish finish);

/// In metres.
float LetteringWidth(std::string_view text, LetterStyle style);

}  // namespace corvadine::content
