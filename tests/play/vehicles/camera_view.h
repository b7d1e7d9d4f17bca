#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "support/play.h"

namespace corvadine {

/// Plays with a drawn picture, and holds what the follow camera shows against the triangles that are drawn: the
/// view may neither start inside a surface, which the near plane would cut open, nor behind one, which would stand
/// between the picture and the car. The colliders do not count here, only what a player sees.
class CameraView : public Play {
protected:
    CameraView();

    /// Takes note of what is drawn around a place; call it once the car stands there and the streets are in.
    void LookAround(Vec3 centre);
    /// What is wrong with the follow camera's view now, or nothing.
    std::optional<std::string> Fault();
    /// Runs that long, holding the view to account every other frame, and returns its first fault, with `what`.
    std::optional<std::string> WatchFor(float seconds, const std::string& what);
    /// Stands the car that he drives at each spot in turn, and expects its camera to see it without a fault from
    /// nearly its whole distance behind, with nothing in the way to draw it in.
    void ExpectTheCameraBehindAtEach(const std::vector<plan::Spot>& spots);

private:
    struct Found {
        const MeshRenderer* renderer;
        bool unmodelled;
        std::optional<std::string> fault;
    };

    Found Search(Vec3 eye, const Vec3 (&corners)[4], Vec3 target);

    std::vector<Ref<MeshRenderer>> nearby;
};

}  // namespace corvadine
