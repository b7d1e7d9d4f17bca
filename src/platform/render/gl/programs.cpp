#include "platform/render/gl/programs.h"

#include <fmt/core.h>

#include "platform/render/gl/shader_sources.h"

namespace corvadine::gl {
namespace {

constexpr int texturedVariant = 1;
constexpr int bakedVariant = 2;

void AttachStage(GLuint program, GLenum stage, const std::string& text, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char complaint[512] = "";
        glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
        error = fmt::format("a shader does not compile: {}", complaint);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void FindUniforms(Program& program) {
    const auto find = [&](const char* uniform) { return glGetUniformLocation(program.name, uniform); };
    program.viewProjection = find("uViewProjection");
    program.eye = find("uEye");
    program.towardsSun = find("uTowardsSun");
    program.sunColor = find("uSunColor");
    program.daylight = find("uDaylight");
    program.zenith = find("uZenith");
    program.horizon = find("uHorizon");
    program.glint = find("uGlint");
    program.color = find("uColor");
    program.textureOffset = find("uTextureOffset");
    program.fog = find("uFog");
    program.atInfinity = find("uAtInfinity");
    program.parameters = find("uParameters");
    program.lightDirection = find("uLightDirection");
    program.lightColor = find("uLightColor");
    program.ambientUp = find("uAmbientUp");
    program.ambientSide = find("uAmbientSide");
    program.ambientDown = find("uAmbientDown");
    program.lampColor = find("uLampColor");
    program.baked = find("uBaked");
    program.lightmapScale = find("uLightmapScale");
    program.placement = find("uPlacement");

    glUseProgram(program.name);
    glUniform1i(find("uTexture"), MainUnit);
    glUniform1i(find("uLightmap"), LightmapUnit);
    glUniform1i(find("uMask"), MaskUnit);
    glUniform1i(find("uDepth"), DepthUnit);
}

Program Link(const ShaderSource& source, std::initializer_list<std::string_view> switches, std::string& error) {
    std::string head = "#version 300 es\n";
    for (std::string_view name : switches) {
        if (!name.empty()) head += fmt::format("#define {}\n", name);
    }
    Program program{};
    program.name = glCreateProgram();
    AttachStage(program.name, GL_VERTEX_SHADER,
                fmt::format("{}#define VARYING out\n{}{}{}{}", head, sharedSource, sharedVertexSource, source.varyings,
                            source.vertex),
                error);
    AttachStage(program.name, GL_FRAGMENT_SHADER,
                fmt::format("{}#define VARYING in\n{}{}out vec4 oColor;\n{}", head, sharedSource, source.varyings,
                            source.fragment),
                error);
    glLinkProgram(program.name);
    // The stages' own copies of the code are freed once nothing holds them.
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program.name, stages.size(), nullptr, stages.data());
    for (GLuint stage : stages) glDetachShader(program.name, stage);

    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms(program);
    } else if (error.empty()) {
        error = "a shader does not link";
    }
    return program;
}

}  // namespace

Programs::~Programs() {
    for (const Program& program : programs) glDeleteProgram(program.name);
}

bool Programs::Compile(std::string& error) {
    for (int variant = 0; variant <= texturedVariant + bakedVariant; ++variant) {
        const std::string_view textured = variant & texturedVariant ? "TEXTURED" : "";
        const std::string_view baked = variant & bakedVariant ? "BAKED" : "";
        programs[Lit + variant] = Link(litSource, {textured, baked}, error);
        programs[Indoor + variant] = Link(litSource, {"INDOOR", textured, baked}, error);
    }
    programs[Facade] = Link(litSource, {"FACADE", "TEXTURED"}, error);
    programs[FacadeBaked] = Link(litSource, {"FACADE", "TEXTURED", "BAKED"}, error);
    programs[Unlit] = Link(unlitSource, {}, error);
    programs[UnlitTextured] = Link(unlitSource, {"TEXTURED"}, error);
    programs[Water] = Link(waterSource, {}, error);
    programs[Sky] = Link(skySource, {}, error);
    programs[PlainSky] = Link(skySource, {"PLAIN"}, error);
    programs[Overlay] = Link(overlaySource, {}, error);
    programs[RoundedOverlay] = Link(overlaySource, {"ROUNDED"}, error);
    programs[Smear] = Link(motionBlurSource, {"SMEAR"}, error);
    programs[LayOnSmear] = Link(motionBlurSource, {}, error);
    programs[FindEdges] = Link(smoothEdgesSource, {"FIND"}, error);
    programs[SmoothEdges] = Link(smoothEdgesSource, {}, error);
    programs[FindEdgesVeiled] = Link(smoothEdgesSource, {"FIND", "VEIL"}, error);
    programs[SmoothEdgesVeiled] = Link(smoothEdgesSource, {"VEIL"}, error);
    glReleaseShaderCompiler();
    return error.empty();
}

const Program& Programs::For(const Material& material, bool baked) const {
    const int variant = (material.texture ? texturedVariant : 0) + (baked ? bakedVariant : 0);
    switch (material.shader) {
    case Material::Shader::Lit: return programs[Lit + variant];
    case Material::Shader::Indoor: return programs[Indoor + variant];
    case Material::Shader::Facade: return programs[baked ? FacadeBaked : Facade];
    case Material::Shader::Water: return programs[Water];
    case Material::Shader::Sky: return programs[Sky];
    case Material::Shader::PlainSky: return programs[PlainSky];
    case Material::Shader::Unlit:
    case Material::Shader::MotionBlur: break;
    }
    return programs[material.texture ? UnlitTextured : Unlit];
}

}  // namespace corvadine::gl
