#pragma once

#include <vector>

#include "content/kit/mesh_builder.h"

namespace corvadine::content {

/// The shape of an upright part of a body, as a stack of level sections with cut corners. Skin and clothes are bands
/// of it, and pockets, ties and faces are patches on its flat front and back.
class BodyForm {
public:
    struct Section {
        float y = 0;
        float halfWidth = 0;
        float halfDepth = 0;
        /// Of its middle.
        float z = 0;
        float x = 0;
    };

    /// How a band stands off from the form.
    struct Fit {
        float slack = 0;
        float forward = 0;
        MeshBuilder::Ends ends = MeshBuilder::Ends::Open;
    };

    /// A level line on the front or the back.
    struct Edge {
        float y = 0;
        float x = 0;
        float halfWidth = 0;
    };

    enum class Side { Front, Back };

    /// From the lowest up.
    explicit BodyForm(std::vector<Section> sections) : sections(std::move(sections)) {}

    Section At(float y) const;
    float FrontZ(float y) const { return At(y).z + At(y).halfDepth; }
    float BackZ(float y) const { return At(y).z - At(y).halfDepth; }
    float Bottom() const { return sections.front().y; }
    float Top() const { return sections.back().y; }

    void Band(MeshBuilder& mesh, float fromY, float toY, Finish finish, Fit fit) const;
    void Band(MeshBuilder& mesh, float fromY, float toY, Finish finish) const { Band(mesh, fromY, toY, finish, {}); }
    /// A strip between two edges, `lift` metres off the surface.
    void Patch(MeshBuilder& mesh, Edge low, Edge high, float lift, Finish finish, Side side = Side::Front) const;

private:
    /// The two heights and those of the sections between them.
    std::vector<float> Heights(float fromY, float toY) const;

    std::vector<Section> sections;
};

}  // namespace corvadine::content
