#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <string>

#include "platform/render/material.h"

namespace corvadine::gl {

enum TextureUnit { MainUnit, LightmapUnit, MaskUnit, DepthUnit };

/// A linked program and where its uniforms are; those that it does not use are at -1, which the driver ignores.
struct Program {
    GLuint name = 0;
    GLint viewProjection, eye, towardsSun, sunColor, daylight, zenith, horizon, glint;
    GLint color, textureOffset, fog, atInfinity, parameters;
    GLint lightDirection, lightColor, ambientUp, ambientSide, ambientDown, lampColor, baked, lightmapScale;
    GLint placement;
};

/// Every program that the game draws with.
class Programs {
public:
    /// The variants of a lit program follow it in this order: textured, baked, both.
    enum Id {
        Lit,
        Indoor = Lit + 4,
        Facade = Indoor + 4,
        FacadeBaked,
        Unlit,
        UnlitTextured,
        Water,
        Sky,
        PlainSky,
        Overlay,
        RoundedOverlay,
        Smear,
        LayOnSmear,
        FindEdges,
        SmoothEdges,
        FindEdgesVeiled,
        SmoothEdgesVeiled,
        Count,
    };

    Programs() = default;
    Programs(const Programs&) = delete;
    ~Programs();

    /// False, with the driver's complaint in `error`, when one does not compile.
    bool Compile(std::string& error);

    const Program& operator[](Id id) const { return programs[id]; }
    const Program& For(const Material& material, bool baked) const;

private:
    std::array<Program, Count> programs{};
};

}  // namespace corvadine::gl
