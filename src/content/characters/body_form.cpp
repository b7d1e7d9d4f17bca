/*
 * Turns a stack of measured sections into meshes: bands that wrap round the form, and patches that
 * lie on its front or back. Both ask Heights where the outline may bend and At for its measures
 * there, so the mesh follows the sections in between. There must be at least one section, and they
 * must be sorted upwards.
 */
#include "content/characters/body_form.h"

namespace corvadine::content {
namespace {

/// The shares of a section's width and depth that its flat sides take up.
constexpr float flatWidth = 0.62f;
constexpr float flatDepth = 0.48f;

MeshBuilder::Ring RingOf(const BodyForm::Section& section) {
    constexpr Vec2 corners[] = {{1, flatDepth},   {flatWidth, 1},   {-flatWidth, 1}, {-1, flatDepth},
                                {-1, -flatDepth}, {-flatWidth, -1}, {flatWidth, -1}, {1, -flatDepth}};
    MeshBuilder::Ring ring;
    // Every ring starts at the same corner and goes round the same way, so that stacked rings
    // match corner to corner.
    for (Vec2 corner : corners) {
        ring.push_back({section.x + corner.x * section.halfWidth, section.y, section.z + corner.y * section.halfDepth});
    }
    return ring;
}

}  // namespace

BodyForm::Section BodyForm::At(float y) const {
    const Section* below = &sections.front();
    for (const Section& above : sections) {
        // The last section also takes any height above it, so the loop returns for every y.
        // Between half widths of 0.1 at height 0 and 0.2 at 0.4, y 0.1 gives 0.125.
        if (y <= above.y || &above == &sections.back()) {
            const float t = InverseLerp(below->y, above.y, y);
            return {y, Lerp(below->halfWidth, above.halfWidth, t), Lerp(below->halfDepth, above.halfDepth, t),
                    Lerp(below->z, above.z, t), Lerp(below->x, above.x, t)};
        }
        below = &above;
    }
    return *below;
}

std::vector<float> BodyForm::Heights(float fromY, float toY) const {
    std::vector heights{fromY};
    for (const Section& section : sections) {
        // Strict on both sides, as a section at either end would give the same height twice.
        if (section.y > fromY && section.y < toY) heights.push_back(section.y);
    }
    heights.push_back(toY);
    return heights;
}

void BodyForm::Band(MeshBuilder& mesh, float fromY, float toY, Finish finish, Fit fit) const {
    std::vector<MeshBuilder::Ring> rings;
    for (float y : Heights(fromY, toY)) {
        Section section = At(y);
        section.halfWidth += fit.slack;
        section.halfDepth += fit.slack;
        section.z += fit.forward;
        // The top is raised as well, so that a closed end stands off the form.
        if (y >= Top()) section.y += fit.slack;
        rings.push_back(RingOf(section));
    }
    mesh.Loft(rings, finish, MeshBuilder::Shading::Smooth, fit.ends);
}

void BodyForm::Patch(MeshBuilder& mesh, Edge low, Edge high, float lift, Finish finish, Side side) const {
    const bool front = side == Side::Front;
    // `across` runs from the left to the right of whoever looks at the patch.
    const auto point = [&](float y, float across) {
        const float t = InverseLerp(low.y, high.y, y);
        // Whoever faces the front has the form's +x on his left, so the sign flips there, and
        // quads on both sides wind alike.
        const float reach = Lerp(low.halfWidth, high.halfWidth, t) * (front ? -across : across);
        return Vec3{At(y).x + Lerp(low.x, high.x, t) + reach, y, front ? FrontZ(y) + lift : BackZ(y) - lift};
    };
    const std::vector<float> heights = Heights(low.y, high.y);
    for (std::size_t i = 1; i < heights.size(); ++i) {
        mesh.Quad(point(heights[i - 1], -1), point(heights[i], -1), point(heights[i], 1), point(heights[i - 1], 1),
                  finish);
    }
}

}  // namespace corvadine::content
