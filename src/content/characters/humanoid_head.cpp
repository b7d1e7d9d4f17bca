/*
 * Builds a head as thin shells around one skull form: skin, hair, masks and hats are mostly bands
 * or patches of it, pushed out by a few millimetres. The size of that push decides what hides
 * what, so lifts in different methods depend on one another. AddHead sets an enlarging frame on
 * both meshes and runs a HeadMaker, which picks parts from the outfit and leaves out features that
 * a covering would hide. Paired features are given for positive x and drawn on both sides.
 */
#include "content/characters/humanoid_head.h"

#include "content/characters/body_form.h"

namespace corvadine::content {
namespace {

using Face = Outfit::Face;
using Hair = Outfit::Hair;
using Hat = Outfit::Hat;
constexpr auto closed = MeshBuilder::Ends::Closed;

// Heights above the feet, in metres.
constexpr float chin = 1.548f;
constexpr float mouth = 1.607f;
constexpr float eyes = 1.685f;
constexpr float hairline = 1.748f;
constexpr float crown = 1.8f;

constexpr float eyeX = 0.034f;

class HeadMaker {
public:
    HeadMaker(MeshBuilder& body, MeshBuilder& trim, const Outfit& outfit)
        : body(body), trim(trim), head(outfit.head), woman(outfit.build == Outfit::Build::Woman) {}

    // A balaclava colours the skull itself and drops hair, ears, nose and mouth; AddFacewear then
    // opens a skin patch behind the eyes. A mask brings its own eyes and mouth, while a bandana
    // leaves the eyes showing.
    void Make() {
        const bool hooded = head.face == Face::Balaclava;
        skull.Band(body, chin, crown, hooded ? head.coverColor : head.skin, {.ends = closed});
        if (!hooded) AddHair();
        if (head.face != Face::Mask) AddEyes();
        if (!hooded && head.face != Face::Mask && head.face != Face::Bandana) AddNoseAndMouth();
        if (!hooded) trim.OnBothSides([&] { trim.Sphere({0.09f, 1.67f, 0}, {0.013f, 0.026f, 0.017f}, head.skin, 4); });
        AddFacewear();
        AddHat();
    }

private:
    /// An upright rectangle on the face.
    void Mark(MeshBuilder& mesh, Vec2 centre, Vec2 size, float lift, Finish finish) const {
        // Patch takes its two edges as height, x and half width, hence the halving. An eye centred
        // at 1.685 and 0.017 high runs from 1.6765 to 1.6935.
        skull.Patch(mesh, {centre.y - size.y / 2, centre.x, size.x / 2}, {centre.y + size.y / 2, centre.x, size.x / 2},
                    lift, finish);
    }

    void AddEyes() {
        // Lifts rise from white (0.003) to pupil (0.0045) to lid line (0.005), so overlapping
        // layers never share a surface. Glasses and shades are placed against these values.
        trim.OnBothSides([&] {
            Mark(trim, {eyeX, eyes}, {0.031f, 0.017f}, 0.003f, palette::white);
            Mark(trim, {eyeX - 0.002f, eyes}, {0.015f, 0.017f}, 0.0045f, palette::black);
            Mark(trim, {eyeX, eyes + 0.01f}, {0.034f, woman ? 0.005f : 0.003f}, 0.005f, head.skin.Shaded(0.4f));
            Mark(trim, {eyeX + 0.001f, eyes + 0.026f}, {0.038f, woman ? 0.006f : 0.01f}, 0.003f,
                 head.hairColor.Shaded(0.8f));
        });
    }

    void AddNoseAndMouth() {
        trim.TaperedBox({0, 1.636f, skull.FrontZ(1.64f) + 0.004f}, {0.03f, 0.036f}, {0.012f, 0.008f}, 0.055f,
                        head.skin.Shaded(0.95f), {0, -0.002f});
        const Color lips = woman ? Lerp(head.skin, palette::wine, 0.75f) : Lerp(head.skin, palette::darkWood, 0.6f);
        // A lift of 0.0075 keeps the lips 0.0025 in front of a beard, whose band is grown by 0.005
        // at the same height.
        skull.Patch(trim, {mouth - (woman ? 0.007f : 0.003f), 0, 0.015f}, {mouth + 0.004f, 0, 0.024f}, 0.0075f, lips);
    }

    void AddHair() {
        if (head.hair == Hair::Bald) return;
        const Color hair = head.hairColor;
        // Left out under any hat, whose own shell takes this place.
        if (head.hat == Hat::None) skull.Band(body, hairline, crown, hair, {0.011f, 0, closed});
        // Set back, a band covers the nape and the temples and leaves the face free.
        skull.Band(body, 1.69f, hairline + 0.005f, hair, {0.007f, -0.014f});
        // Growth of -0.004 and a shift of -0.022 put the front 0.026 inside the skull, where it is
        // hidden, and the back 0.018 outside.
        skull.Band(body, 1.615f, 1.7f, hair, {-0.004f, -0.022f});
        switch (head.hair) {
        case Hair::Quiff: body.Sphere({0.012f, 1.782f, 0.058f}, {0.07f, 0.04f, 0.066f}, hair, 6); break;
        case Hair::Curls: body.Sphere({0, 1.758f, -0.022f}, {0.122f, 0.092f, 0.128f}, hair); break;
        case Hair::Bun: body.Sphere({0, 1.71f, -0.128f}, Vec3::one * 0.048f, hair, 6); break;
        case Hair::Ponytail:
            body.Tube({{0, 1.74f, -0.09f}, {0, 1.72f, -0.15f}, {0, 1.56f, -0.16f}}, 0.028f, hair, 5);
            break;
        case Hair::Long:
            BodyForm(
                {{1.47f, 0.095f, 0.035f, -0.088f}, {1.62f, 0.108f, 0.075f, -0.04f}, {1.76f, 0.096f, 0.09f, -0.015f}})
                .Band(body, 1.47f, 1.76f, hair, {.ends = closed});
            break;
        default: break;
        }
    }

    void AddFacewear() {
        switch (head.face) {
        case Face::Beard: skull.Band(body, chin - 0.01f, 1.63f, head.hairColor, {0.005f, 0, closed}); break;
        case Face::Moustache:
            skull.Patch(trim, {0.008f + mouth, 0, 0.034f}, {0.026f + mouth, 0, 0.022f}, 0.008f, head.hairColor);
            break;
        case Face::Glasses:
            // Lying behind the eye white, which is at 0.003, the dark patch shows only as a rim
            // about 0.0085 wide. Shades are lifted by 0.009 instead, to cover the whole eye.
            trim.OnBothSides([&] { Mark(trim, {eyeX, eyes}, {0.048f, 0.034f}, 0.0015f, palette::charcoal); });
            skull.Band(trim, eyes + 0.003f, eyes + 0.009f, palette::charcoal, {0.001f});
            break;
        case Face::Shades:
            body.OnBothSides([&] {
                skull.Patch(body, {eyes - 0.018f, eyeX, 0.019f}, {eyes + 0.016f, eyeX, 0.028f}, 0.009f,
                            Finish(palette::black).Glossy());
            });
            skull.Band(trim, eyes + 0.008f, eyes + 0.016f, palette::black, {0.006f});
            break;
        case Face::Bandana:
            skull.Band(body, chin, 1.662f, head.coverColor, {0.008f, 0.004f, closed});
            body.TaperedBox({0, 1.48f, 0.1f}, {0.004f, 0.004f}, {0.12f, 0.05f}, 0.1f, head.coverColor, {0, -0.018f});
            break;
        case Face::Balaclava: Mark(body, {0, eyes + 0.006f}, {0.112f, 0.046f}, 0.0015f, head.skin); break;
        case Face::Mask: AddMask(); break;
        case Face::Plain: break;
        }
    }

    void AddMask() {
        constexpr float surface = 0.022f;
        // Slightly smaller than the skull and moved 0.022 forward, the shell stands about 0.02 out
        // at the front and sinks into the head at the back. The features below, lifted by 0.022,
        // sit 0.002 in front of it.
        skull.Band(body, chin, hairline + 0.015f, Finish(head.coverColor).Glossy(0.3f), {-0.002f, surface, closed});
        body.OnBothSides([&] {
            skull.Patch(body, {eyes - 0.012f, eyeX - 0.005f, 0.013f}, {eyes + 0.012f, eyeX + 0.002f, 0.02f}, surface,
                        palette::black);
        });
        trim.OnBothSides([&] {
            skull.Patch(trim, {eyes - 0.05f, eyeX, 0.001f}, {eyes - 0.016f, eyeX, 0.008f}, surface, palette::red);
        });
        skull.Patch(trim, {mouth - 0.014f, 0, 0.018f}, {mouth + 0.008f, 0, 0.042f}, surface, palette::black);
    }

    void AddPeak(float y, float length, Finish finish) {
        // Tips the peak about its rear edge. The frame adds to one the caller has set, which is
        // how a cap's peak can turn to the back.
        const auto tipped = body.At({0, y, 0.075f}, {10, 0, 0});
        body.ExtrudeY({{-0.085f, 0}, {-0.07f, length * 0.8f}, {0, length}, {0.07f, length * 0.8f}, {0.085f, 0}}, 0,
                      0.009f, finish);
    }

    void AddHat() {
        constexpr float brim = 1.733f;
        const Color color = head.hatColor;
        switch (head.hat) {
        case Hat::Cap:
        case Hat::CapBackwards: {
            skull.Band(body, brim, crown, color, {0.014f, 0, closed});
            // Held in a variable so that the turn still applies when AddPeak runs. The braces of
            // this case are needed, as later labels may not jump past its initialisation.
            const auto turned = body.At({}, {0, head.hat == Hat::Cap ? 0.f : 180.f, 0});
            AddPeak(brim + 0.004f, 0.115f, color.Shaded(0.85f));
            break;
        }
        case Hat::Beanie:
            skull.Band(body, brim, crown, color, {0.016f, 0, closed});
            skull.Band(body, brim - 0.008f, brim + 0.026f, color.Shaded(1.4f), {0.021f});
            break;
        case Hat::PeakedCap:
            skull.Band(body, brim, brim + 0.035f, palette::black, {0.013f});
            BodyForm({{1.765f, 0.093f, 0.105f}, {1.812f, 0.122f, 0.135f, 0.012f}, {1.83f, 0.085f, 0.1f, 0.012f}})
                .Band(body, 1.765f, 1.83f, color, {.ends = closed});
            AddPeak(brim + 0.004f, 0.095f, Finish(palette::black).Glossy());
            trim.Box({0, 1.785f, 0.128f}, {0.028f, 0.034f, 0.014f}, Finish(palette::gold).Glossy());
            break;
        case Hat::Brimmed:
            body.Lathe({{0.09f, brim}, {0.175f, brim + 0.006f}, {0.108f, brim + 0.018f}, {0.09f, 1.83f}, {0, 1.838f}},
                       color, 10);
            body.Lathe({{0.111f, brim + 0.016f}, {0.106f, brim + 0.042f}}, palette::darkWood, 10);
            break;
        case Hat::Helmet:
            skull.Band(body, 1.722f, crown, Finish(color).Glossy(0.3f), {0.027f, 0, closed});
            // Grown by 0.022 but set back by 0.034, this shell is 0.012 inside the face at the
            // front and so covers only sides and back. The hood's lower band works the same way.
            skull.Band(body, 1.64f, 1.73f, color, {0.022f, -0.034f, closed});
            body.BevelBox({0, 1.755f, 0.125f}, {0.13f, 0.042f, 0.03f}, 0.01f, Finish(palette::glass).Glossy());
            break;
        case Hat::Hood:
            skull.Band(body, 1.74f, crown, color, {0.024f, 0.004f, closed});
            skull.Band(body, 1.5f, 1.76f, color, {0.027f, -0.036f, closed});
            break;
        case Hat::None: break;
        }
    }

    MeshBuilder& body;
    MeshBuilder& trim;
    const Outfit::Head& head;
    const bool woman;
    // Must stay below woman, which its initialiser reads, because members are initialised in order
    // of declaration. Sections give height, half width, half depth and forward shift; only the two
    // lowest vary, for a narrower jaw.
    const BodyForm skull{{{chin, woman ? 0.034f : 0.046f, 0.045f, 0.04f},
                          {1.59f, woman ? 0.066f : 0.076f, 0.08f, 0.018f},
                          {1.655f, 0.087f, 0.098f, 0.005f},
                          {1.73f, 0.089f, 0.102f, 0.002f},
                          {1.778f, 0.072f, 0.085f},
                          {crown, 0.04f, 0.05f}}};
};

}  // namespace

void AddHead(MeshBuilder& body, MeshBuilder& trim, const Outfit& outfit) {
    // A head a little larger than life keeps its face readable across a street.
    constexpr float enlargement = 1.1f;
    // Scaling by 1.1 lifts a point at 1.598 by 0.1598, and this offset takes that back, so that
    // height stays fixed. The chin only drops from 1.548 to about 1.543, while the crown rises to
    // about 1.82.
    const Vec3 keepChin{0, (chin + 0.05f) * (1 - enlargement), 0};
    const auto bodyFrame = body.At(keepChin, {}, Vec3::one * enlargement);
    const auto trimFrame = trim.At(keepChin, {}, Vec3::one * enlargement);
    HeadMaker(body, trim, outfit).Make();
}

}  // namespace corvadine::content
