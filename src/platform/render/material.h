#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/math/color.h"
#include "platform/math/mat4.h"
#include "platform/render/texture.h"

namespace corvadine {

/// How a mesh is drawn. What shows is the vertex colour x `color` x the texture.
class Material {
public:
    enum class Shader {
        /// Lit by the renderer's lightmap or, without one, by the sun and the ambient light.
        Lit,
        /// Like `Lit`, but the texture's channels say how much there is of each of these. Red: wall, in the vertex
        /// colour. Green: white trim. Blue: the room behind a window, which may be lit at night. Alpha: mirroring
        /// glass.
        Facade,
        /// Lit by steady lamps overhead, at any hour.
        Indoor,
        /// Shows its colours as they are, multiplied by the colour "_EmisColor" when it has one.
        Unlit,
        /// Waves that move by the vector "_WaveOffset" and are sized by "_WaveScale". The texture holds their slopes,
        /// and the vertex alpha the distance from the shore: 0.25 on it and 1 at 48 metres out.
        Water,
        /// The atmosphere around the sun, from "_AtmosphereThickness" and "_Exposure".
        Sky,
        /// A sky of the one colour `color`, which fades into the fog at the horizon.
        PlainSky,
        /// An image effect. Pass 0 smears the picture along the camera's motion
        /// ("_CurrentToPreviousViewProjectionMatrix", "_Distance"); pass 1 lays "_BlurTex" over it through "_MaskTex".
        MotionBlur,
    };
    enum class Blend { Opaque, Alpha, Additive };

    /// Lower queues are drawn first. Below `transparentQueue` near things go first, from it on far things.
    static constexpr int backgroundQueue = 1000;
    static constexpr int geometryQueue = 2000;
    static constexpr int decalQueue = 2500;
    static constexpr int transparentQueue = 3000;

    /// The queue follows from the blend.
    explicit Material(Shader shader = Shader::Lit, Blend blend = Blend::Opaque, TexturePtr texture = nullptr);

    Shader shader;
    Blend blend;
    int renderQueue;
    /// The main colour, also known by the name "_Color".
    Color color{1, 1, 1, 1};
    TexturePtr texture;
    /// Added to the texture coordinates.
    Vec2 textureOffset;
    bool twoSided = false;
    bool fogged = true;
    /// Lies on another surface without flickering: blob shadows, skid marks.
    bool decal = false;
    /// Part of the sky: centred on whichever camera draws it, and behind everything else.
    bool atInfinity = false;

    /// A property that was never set reads as zero; a colour reads as white.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Mat4 GetMatrix(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    void SetMatrix(std::string_view name, const Mat4& value);
    void SetTexture(std::string_view name, TexturePtr value);

private:
    template <class T>
    T Get(std::string_view name, T fallback) const;

    std::map<std::string, std::variant<float, Vec4, Color, Mat4, TexturePtr>, std::less<>> properties;
};

/// Renderers only read their material. Whoever animates a shared one keeps a `std::shared_ptr<Material>` to it.
using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace corvadine
