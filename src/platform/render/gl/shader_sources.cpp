#include "platform/render/gl/shader_sources.h"

namespace corvadine::gl {

const std::string_view sharedSource = R"(
precision highp float;
precision highp sampler2DArray;

// The view.
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uDaylight;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform float uGlint;

// The material.
uniform vec4 uColor;
uniform vec2 uTextureOffset;
uniform vec3 uFog;  // start, 1 / length, 1 to fade into the horizon or 0 to fade out
uniform float uAtInfinity;
uniform vec4 uParameters;
uniform sampler2DArray uTexture;

// The light: baked, or else the world's.
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientUp;
uniform vec3 uAmbientSide;
uniform vec3 uAmbientDown;
uniform vec3 uLampColor;
uniform vec3 uBaked;  // ground level, shadow range, 1 at night
uniform vec4 uLightmapScale;
uniform sampler2DArray uLightmap;

uniform mat4 uPlacement;

float FogShare(float range) {
    float share = clamp((range - uFog.x) * uFog.y, 0.0, 1.0);
    return share * (0.55 + share * (1.9 - 1.45 * share));
}

vec3 SkyAt(float height) {
    float haze = 1.0 - clamp(height, 0.0, 1.0);
    haze *= haze;
    return mix(uZenith, uHorizon, haze * haze);
}

// The share of the lamplight on the ground that reaches a point this high above it: walls and people, not roofs, and
// nothing in the rooms below the streets.
float LampReach(float height) {
    return clamp(1.3 - height * 0.14, 0.0, 1.0) * clamp(1.0 + height * 0.25, 0.0, 1.0);
}

// What a smooth surface shows of its surroundings.
vec3 Mirrored(vec3 ray) {
    return mix(uHorizon * 0.35, SkyAt(ray.y), smoothstep(-0.25, 0.05, ray.y));
}
)";

const std::string_view sharedVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;  // layer, gloss, glow, night glow

vec3 Project() {
    vec3 world = (uPlacement * vec4(aPosition, 1.0 - uAtInfinity)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0 - uAtInfinity);
    if (uAtInfinity > 0.0) gl_Position.z = gl_Position.w * 0.999999;
    return world;
}

vec3 TextureCoordinates() {
    return vec3(aUv + uTextureOffset, aSurface.x * 255.0);
}
)";

const ShaderSource litSource = {
    R"(
VARYING vec4 vAlbedo;
VARYING vec3 vAmbient;
VARYING vec4 vShine;  // mirrored light, and the share of it that a pane shows
VARYING vec2 vAir;  // depth, glow
#ifdef TEXTURED
VARYING vec3 vUv;
#endif
#ifdef BAKED
VARYING vec4 vBaked;  // lightmap coordinates, height over the ground, facing of the sun
flat VARYING float vIsGround;
#endif
)",
    R"(
void main() {
    vec3 world = Project();
    vec3 normal = normalize(mat3(uPlacement) * aNormal);
    vec3 ray = normalize(world - uEye);

    vAlbedo = aColor * uColor;
    // Depth, unlike distance, is interpolated rightly over a face of any size.
    vAir = vec2(gl_Position.w, max(aSurface.z, aSurface.w * uBaked.z));
    vAmbient = mix(uAmbientSide, normal.y > 0.0 ? uAmbientUp : uAmbientDown, abs(normal.y));
    // Faces in the shade would otherwise all look the same.
    vAmbient *= 1.0 + 0.09 * (normal.x * normal.x - normal.z * normal.z) + 0.04 * normal.x;
    float facing = max(dot(normal, uLightDirection), 0.0);

    vec3 bounced = reflect(ray, normal);
    float grazing = 1.0 - abs(dot(ray, normal));
    float mirror = 0.2 + 0.6 * grazing * grazing * grazing;
#ifdef INDOOR
    vec3 surroundings = vec3(0.55 + 0.4 * bounced.y);
#else
    vec3 surroundings = Mirrored(bounced);
#endif
    vShine = vec4(surroundings + uLightColor * 2.5 * uGlint * pow(max(dot(bounced, uLightDirection), 0.0), 14.0), mirror);
#ifndef FACADE
    vShine.w *= aSurface.y;
#endif

#ifdef TEXTURED
    vUv = TextureCoordinates();
#endif
#ifdef BAKED
    // A wall reads the light a little way in front of it, clear of its own footprint.
    vec2 spot = world.xz + normal.xz * 0.75;
    vBaked = vec4(spot * uLightmapScale.xy + uLightmapScale.zw, world.y - uBaked.x, facing);
    vIsGround = normal.y > 0.7 && vBaked.z < 0.45 ? 1.0 : 0.0;
#else
    vAmbient += uLightColor * facing;
#ifndef INDOOR
    // The lamps light it as they light the ground beneath it, and most where it faces up to them. By day they are out.
    if (uLampColor != vec3(0.0)) {
        float lamp = texture(uLightmap, vec3(world.xz * uLightmapScale.xy + uLightmapScale.zw, 0.0)).a;
        vAmbient += uLampColor * (lamp * LampReach(world.y - uBaked.x) * (0.6 + 0.4 * normal.y));
    }
#endif
#endif
}
)",
    R"(
void main() {
    vec4 albedo = vAlbedo;
    vec3 light = vAmbient;
    float mirror = vShine.w;
#ifdef BAKED
    vec4 baked = texture(uLightmap, vec3(vBaked.xy, 0.0));
    float height = max(vBaked.z, 0.0);
    float overShadow = clamp((height - baked.b * baked.b * uBaked.y) * 1.4 + 0.9, 0.0, 1.0);
    light *= mix(baked.g, 1.0, clamp(height * 0.3, 0.0, 1.0));
    light += uLightColor * (vBaked.w * mix(overShadow, baked.r, vIsGround));
    light += uLampColor * (baked.a * LampReach(height));
#endif
    light = mix(light, vec3(1.12), vAir.y);

#if defined(FACADE)
    vec4 texel = texture(uTexture, vUv);
    vec3 color = (albedo.rgb * texel.r + vec3(0.97, 0.95, 0.9) * texel.g + vec3(0.3, 0.47, 0.62) * texel.b) * light;
    color = mix(color, vShine.rgb, texel.a * (mirror + 0.12));
    // Each tile is one room, with its own luck. The bottom row is the ground floor, which is always lit.
    vec2 room = floor(vUv.xy);
    float luck = fract(fract(dot(room, vec2(0.1371, 0.2593))) * fract(dot(room, vec2(0.7549, 0.5698)) + 0.3) * 43.7);
    float lit = luck < 0.4 || room.y < 0.5 ? uBaked.z * texel.b : 0.0;
    color += mix(vec3(1.25, 0.82, 0.3), vec3(1.15, 1.0, 0.62), fract(luck * 9.0)) * lit;
#else
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
    vec3 color = mix(albedo.rgb * light, vShine.rgb, mirror);
#endif
    oColor = vec4(mix(color, uHorizon, FogShare(vAir.x)), albedo.a);
}
)"};

const ShaderSource unlitSource = {
    R"(
VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec3 vUv;
#endif
VARYING float vFog;
)",
    R"(
void main() {
    Project();
    vFog = FogShare(gl_Position.w);
    vColor = aColor * uColor;
    vColor.a *= 1.0 - vFog * (1.0 - uFog.z);
    vFog *= uFog.z;
#ifdef TEXTURED
    vUv = TextureCoordinates();
#endif
}
)",
    R"(
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
    oColor = vec4(mix(color.rgb, uHorizon, vFog), color.a);
}
)"};

const ShaderSource waterSource = {
    R"(
VARYING vec4 vColor;  // the alpha is metres from the shore
VARYING vec3 vRay;
VARYING vec4 vWaves;
)",
    R"(
void main() {
    vec3 world = Project();
    vColor = vec4(aColor.rgb * uColor.rgb, aColor.a * 64.0 - 16.0);
    vRay = world - uEye;
    vWaves = vec4(world.xz, world.zx * vec2(0.37, -0.31)) * uTextureOffset.x + uParameters;
}
)",
    R"(
void main() {
    vec3 waves = texture(uTexture, vec3(vWaves.xy, 0.0)).rgb + texture(uTexture, vec3(vWaves.zw, 0.0)).rgb - 1.0;
    vec3 ray = normalize(vRay);
    vec3 normal = vec3(waves.x * 0.3, 0.98, waves.y * 0.3);
    vec3 bounced = reflect(ray, normal);
    float grazing = clamp(1.0 + dot(ray, normal), 0.0, 1.0);
    grazing *= grazing;

    vec3 light = uDaylight * min(uDaylight.g * 1.25, 1.0);
    vec3 color = mix(vColor.rgb * light * (1.0 + 0.3 * waves.z), SkyAt(abs(bounced.y)), 0.05 + 0.55 * grazing * grazing);
    color += uSunColor * smoothstep(0.975, 1.0, dot(bounced, uTowardsSun)) * 0.8;
    color = mix(color, light * 0.96, smoothstep(1.5, 0.9, vColor.a + waves.z * 4.0) * 0.85);
    oColor = vec4(mix(color, uHorizon, FogShare(1.0 / gl_FragCoord.w)), 1.0);
}
)"};

const ShaderSource skySource = {
    R"(
VARYING vec3 vRay;
flat VARYING vec3 vTint;
)",
    R"(
void main() {
    vRay = Project();
    vTint = aColor.rgb * uColor.rgb;
}
)",
    R"(
void main() {
    vec3 ray = normalize(vRay);
    float haze = 1.0 - clamp(ray.y, 0.0, 1.0);
    haze *= haze;
#ifdef PLAIN
    vec3 color = mix(vTint, uHorizon, haze * haze);
#else
    float thickness = uParameters.x, exposure = uParameters.y;
    vec3 color = mix(uZenith * (0.6 + 0.5 * thickness), uHorizon, haze * haze);

    float nearSun = max(dot(ray, uTowardsSun), 0.0);
    float lowSun = smoothstep(0.35, 0.0, uTowardsSun.y) * smoothstep(-0.26, -0.08, uTowardsSun.y);
    float aboveSea = smoothstep(0.0, 0.05, ray.y);
    float halo = nearSun * nearSun;
    halo *= halo;
    color += vec3(0.62, 0.26, 0.02) * (lowSun * aboveSea * haze * haze * (0.15 + halo) * sqrt(thickness * exposure) * 0.7);
    halo *= halo;
    halo *= halo;
    halo *= halo;
    color += uSunColor * aboveSea * (halo * halo * 0.22 + smoothstep(0.9990, 0.9994, nearSun));
#endif
    oColor = vec4(color, 1.0);
}
)"};

const ShaderSource overlaySource = {
    R"(
VARYING vec4 vColor;
VARYING vec2 vUv;
)",
    R"(
void main() {
    gl_Position = uViewProjection * vec4(aPosition.xy, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)",
    R"(
void main() {
    oColor = vColor * texture(uTexture, vec3(vUv, 0.0));
#ifdef ROUNDED
    // uParameters is the clip's centre and half size, uColor.x its corner radius.
    vec2 corner = abs(gl_FragCoord.xy - uParameters.xy) - uParameters.zw + uColor.x;
    oColor.a *= clamp(uColor.x - length(max(corner, 0.0)) + 0.5, 0.0, 1.0);
#endif
}
)"};

const std::string_view fullScreenVertex = R"(
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const ShaderSource motionBlurSource = {
    R"(
VARYING vec2 vUv;
uniform sampler2DArray uMask;
)",
    fullScreenVertex,
    R"(
void main() {
#ifdef SMEAR
    // uPlacement takes a point of this picture to where it was in the last one; uParameters.x is the assumed depth.
    vec4 before = uPlacement * vec4(vUv * 2.0 - 1.0, uParameters.x, 1.0);
    vec2 motion = clamp(before.xy / before.w * 0.5 + 0.5 - vUv, -0.05, 0.05);
    vec3 sum = vec3(0.0);
    for (int tap = 0; tap < 5; ++tap) sum += texture(uTexture, vec3(vUv + motion * (float(tap) * 0.25), 0.0)).rgb;
    oColor = vec4(sum * 0.2, min(length(motion) * 60.0, 1.0));
#else
    vec4 smeared = texture(uLightmap, vec3(vUv, 0.0));
    float share = smeared.a * texture(uMask, vec3(vUv, 0.0)).r;
    oColor = vec4(mix(texture(uTexture, vec3(vUv, 0.0)).rgb, smeared.rgb, share), 1.0);
#endif
}
)"};

const ShaderSource smoothEdgesSource = {
    R"(
VARYING vec2 vUv;
uniform highp sampler2D uDepth;
)",
    fullScreenVertex,
    R"(
// uParameters.xy is the size of a pixel in texture coordinates.
float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.3, 0.59, 0.11));
}

// Pixels past the picture's border repeat the border's.
ivec2 Inside(ivec2 at) {
    return clamp(at, ivec2(0), textureSize(uDepth, 0) - 1);
}

float Brightness(ivec2 at) {
    return Brightness(texelFetch(uTexture, ivec3(Inside(at), 0), 0));
}

float Brightness(vec2 uv) {
    return Brightness(texture(uTexture, vec3(uv, 0.0)));
}

// Depth in the picture is an even slope over any one face, so it bends only where faces meet or overlap: that is
// where the stairs are. Edges painted in a texture are smooth already.
float Bend(ivec2 at) {
    // Pixels are shaded in squares of four, and the neighbour within the square comes from the slope across it, so
    // only the neighbours outside it need to be read. Over a flat face the slope is exact whichever row it is taken
    // from. The square may reach past the picture's border, which repeats there.
    float m = texelFetch(uDepth, Inside(at), 0).r;
    ivec2 outwards = 2 * (at & 1) - 1;
    vec2 inwards = -vec2(outwards) * vec2(dFdx(m), dFdy(m));
    float x = texelFetch(uDepth, Inside(at + ivec2(outwards.x, 0)), 0).r;
    float y = texelFetch(uDepth, Inside(at + ivec2(0, outwards.y)), 0).r;
    return abs(x - m + inwards.x) + abs(y - m + inwards.y);
}

// A picture over the whole screen, tinted by uColor, that the overlay would otherwise lay on first, as it blends.
vec4 Veiled(vec4 color) {
#ifdef VEIL
    vec4 veil = uColor * texture(uLightmap, vec3(vUv, 0.0));
    return vec4(mix(color.rgb, veil.rgb, veil.a), veil.a + color.a * (1.0 - veil.a));
#else
    return color;
#endif
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
#ifdef FIND
    // Copies the picture, and marks the few pixels to smooth with a depth of a half, which the full-screen triangle
    // has too.
    oColor = Veiled(texelFetch(uTexture, ivec3(at, 0), 0));
    gl_FragDepth = Bend(at) < 2e-6 ? 1.0 : 0.5;
#else
    float m = Brightness(at);
    float n = Brightness(at + ivec2(0, 1)), s = Brightness(at - ivec2(0, 1));
    float e = Brightness(at + ivec2(1, 0)), w = Brightness(at - ivec2(1, 0));
    float darkest = min(m, min(min(n, s), min(e, w))), brightest = max(m, max(max(n, s), max(e, w)));
    float contrast = brightest - darkest;
    // Dark edges need less contrast to show.
    if (contrast < max(0.04, brightest * 0.15)) discard;
    float ne = Brightness(at + ivec2(1, 1)), sw = Brightness(at - ivec2(1, 1));
    float nw = Brightness(at + ivec2(-1, 1)), se = Brightness(at + ivec2(1, -1));

    // An edge that runs along a row changes most from one row to the next.
    float acrossRows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float acrossColumns = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool alongRow = acrossRows >= acrossColumns;
    float before = alongRow ? s : w, after = alongRow ? n : e;
    // The other side of the edge is the neighbour that differs most.
    bool towardsAfter = abs(after - m) >= abs(before - m);
    vec2 pixel = uParameters.xy;
    float step = (alongRow ? pixel.y : pixel.x) * (towardsAfter ? 1.0 : -1.0);
    float edge = 0.5 * (m + (towardsAfter ? after : before));
    float threshold = 0.25 * max(abs(after - m), abs(before - m));

    // Walk both ways along the line between the two sides until the edge ends.
    vec2 along = alongRow ? vec2(pixel.x, 0.0) : vec2(0.0, pixel.y);
    vec2 middle = vUv + (alongRow ? vec2(0.0, step) : vec2(step, 0.0)) * 0.5;
    vec2 back = middle - along, ahead = middle + along;
    float backEnd = Brightness(back) - edge, aheadEnd = Brightness(ahead) - edge;
    bool backDone = abs(backEnd) >= threshold, aheadDone = abs(aheadEnd) >= threshold;
    for (int stride = 0; stride < 5 && !(backDone && aheadDone); ++stride) {
        vec2 reach = along * (stride < 2 ? 1.5 : float(stride) * 2.0 - 1.0);
        if (!backDone) {
            back -= reach;
            backEnd = Brightness(back) - edge;
            backDone = abs(backEnd) >= threshold;
        }
        if (!aheadDone) {
            ahead += reach;
            aheadEnd = Brightness(ahead) - edge;
            aheadDone = abs(aheadEnd) >= threshold;
        }
    }
    float toBack = alongRow ? vUv.x - back.x : vUv.y - back.y;
    float toAhead = alongRow ? ahead.x - vUv.x : ahead.y - vUv.y;
    bool backNearer = toBack < toAhead;
    // Where the edge ends nearer, the brightness there tells on which side of the stair this pixel stands: only
    // pixels on the far side of the step take colour from across the edge.
    bool stepsOut = ((backNearer ? backEnd : aheadEnd) < 0.0) != (m - edge < 0.0);
    float share = stepsOut ? 0.5 - min(toBack, toAhead) / (toBack + toAhead) : 0.0;

    // A line thinner than a pixel flickers as it moves: blend it with its surroundings.
    float surroundings = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float thin = smoothstep(0.0, 1.0, clamp(abs(surroundings - m) / contrast, 0.0, 1.0));
    share = max(share, thin * thin * 0.75);
    oColor = Veiled(texture(uTexture, vec3(vUv + (alongRow ? vec2(0.0, step) : vec2(step, 0.0)) * share, 0.0)));
#endif
}
)"};

}  // namespace corvadine::gl
