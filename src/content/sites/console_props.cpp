/*
 * Paints the pictures of the two console screens in code, and puts them on quads in front of the
 * site's console. Each quad belongs to an element whose component, for hacking or for copying,
 * gets the renderer and its speeds. The materials are made once and shared by later calls.
 */
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/texture_builder.h"
#include "content/sites/furniture.h"
#include "content/sites/props.h"
#include "jobs/framework/console_copying.h"
#include "jobs/framework/console_hacking.h"
#include "jobs/framework/site_elements.h"
#include "platform/render/mesh_renderer.h"

namespace corvadine::content {

// A screen shows a quarter of its texture. The left half is a strip that scrolls, and the right half holds the two
// frames of the prompt.
namespace {

using namespace palette;

constexpr int textureSize = 256;
constexpr int lineCount = 32;
constexpr float lineHeight = 1.f / lineCount;

void Word(TextureBuilder& texture, float x, int line, float width, Color color) {
    const float y = static_cast<float>(line) * lineHeight;
    texture.Fill({{x, y + lineHeight * 0.25f}, {x + width, y + lineHeight * 0.75f}}, color);
}

void PaintCode(TextureBuilder& texture) {
    // The seed is fixed, so the picture comes out the same each time.
    RandomSource luck(1);
    texture.Fill({{0, 0}, {1, 1}}, Color::Hex(0x07160F));
    for (int line = 0; line < lineCount; ++line) {
        // Words start before 0.42 at the latest and are at most 0.06 wide, so they end by 0.48 and
        // stay out of the prompt's half. The indent is at most 0.1, less than the smallest end, so
        // no line is left empty.
        const float end = luck.Range(0.2f, 0.42f);
        for (float x = 0.02f * static_cast<float>(luck.Range(1, 5)); x < end;) {
            const float width = luck.Range(0.015f, 0.06f);
            Word(texture, x, line, width, luck.Chance(0.2f) ? white : signalGreen);
            x += width + 0.01f;
        }
    }
    // The two frames are 16 lines apart, which is half the texture and the height of the screen.
    // They are alike but for the cursor, painted below in the second one, so that switching
    // between them makes it blink.
    for (const int prompt : {12, 28}) {
        Word(texture, 0.53f, prompt + 2, 0.3f, signalRed);
        Word(texture, 0.53f, prompt + 1, 0.18f, signalGreen);
        Word(texture, 0.53f, prompt - 1, 0.07f, signalGreen);
    }
    Word(texture, 0.61f, 27, 0.02f, white);
}

void PaintFiles(TextureBuilder& texture) {
    RandomSource luck(2);
    texture.Fill({{0, 0}, {1, 1}}, Color::Hex(0x0B1F4A));
    for (int line = 0; line < lineCount; ++line) {
        Word(texture, 0.02f, line, 0.018f, yellow);
        Word(texture, 0.05f, line, luck.Range(0.08f, 0.22f), white);
        // The dark track comes first and the bar is painted over it. The bar is never longer than
        // the track's 0.18, and both end by 0.48, inside the left half.
        Word(texture, 0.3f, line, 0.18f, navy);
        Word(texture, 0.3f, line, luck.Range(0.08f, 0.18f), shallows);
    }
}

template <class Console>
Console& AddConsole(const Premises& premises, int elementId, float z, const MaterialPtr& picture) {
    const auto [low, high] = furniture::consoleScreen;
    MeshBuilder mesh;
    // Half of the texture in each direction makes the quarter that is seen, which is 16 of the 32
    // lines.
    mesh.TexturedQuad({low.x, low.y, z}, {low.x, high.y, z}, {high.x, high.y, z}, {high.x, low.y, z}, Color::white,
                      {0, 0}, {0.5f, 0.5f});
    Object& screen =
        premises.AddElement(elementId, "Screen", ModelPose(premises.site.FirstFixture(plan::FixtureKind::Console)));
    Console& console = screen.Add<Console>();
    console.renderer = ShowIndoors(screen, mesh.Build());
    console.renderer->SetSharedMaterial(picture);
    return console;
}

}  // namespace

void AddConsoles(const Premises& premises) {
    // The texture has to repeat, so that the strip can scroll past its edge without a break.
    static const MaterialPtr code = MakeScreenMaterial(PaintTexture(textureSize, PaintCode, {.repeat = true}));
    static const MaterialPtr files = MakeScreenMaterial(PaintTexture(textureSize, PaintFiles, {.repeat = true}));
    const float z = furniture::consoleScreenZ;
    // Both quads cover the same screen of the same console. The 5 mm between them keep them from
    // flickering through each other.
    AddConsole<ConsoleHacking>(premises, BlueCorpElement::HackingConsole, z - 0.005f, code).hackingSpeed = {0.03f,
                                                                                                            0.2f};
    AddConsole<ConsoleCopying>(premises, BlueCorpElement::CopyingConsole, z, files).copySpeed = {0.1f, 0.5f};
}

}  // namespace corvadine::content
