/*
 * Stores a material's named properties in one map whose values carry their type, with the main
 * colour held apart in a plain field. The typed getters share one lookup with a fallback, and each
 * setter replaces what the name held before, even a value of another type.
 */
#include "platform/render/material.h"

namespace corvadine {
namespace {

constexpr std::string_view mainColorName = "_Color";

}  // namespace

Material::Material(Shader shader, Blend blend, TexturePtr texture)
    : shader(shader),
      blend(blend),
      renderQueue(blend == Blend::Opaque ? geometryQueue : transparentQueue),
      texture(std::move(texture)),
      atInfinity(shader == Shader::Sky || shader == Shader::PlainSky) {}

template <class T>
T Material::Get(std::string_view name, T fallback) const {
    const auto found = properties.find(name);
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    // A name that holds another type reads as if it were unset: after `SetFloat("x", 2)`,
    // `GetVector("x")` gives the zero fallback.
    return value ? *value : fallback;
}

float Material::GetFloat(std::string_view name) const {
    return Get(name, 0.f);
}

Vec4 Material::GetVector(std::string_view name) const {
    return Get(name, Vec4{});
}

Color Material::GetColor(std::string_view name) const {
    return name == mainColorName ? color : Get(name, Color::white);
}

Mat4 Material::GetMatrix(std::string_view name) const {
    return Get(name, Mat4{});
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return Get(name, TexturePtr{});
}

void Material::SetFloat(std::string_view name, float value) {
    properties[std::string(name)] = value;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    properties[std::string(name)] = value;
}

void Material::SetColor(std::string_view name, Color value) {
    // Goes to the field that `GetColor` reads for this name, so that setting `color` directly and
    // setting it by name agree.
    if (name == mainColorName) {
        color = value;
    } else {
        properties[std::string(name)] = value;
    }
}

void Material::SetMatrix(std::string_view name, const Mat4& value) {
    properties[std::string(name)] = value;
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
    properties[std::string(name)] = std::move(value);
}

}  // namespace corvadine
