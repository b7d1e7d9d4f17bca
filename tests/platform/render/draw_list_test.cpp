#include <gtest/gtest.h>

#include "platform/render/draw_list.h"

namespace corvadine {
namespace {

constexpr Color32 opaque{255, 255, 255, 255};

/// A square of side 10 with its bottom left corner at `corner`.
void AddSquare(DrawList& list, const TexturePtr& texture, Vec2 corner, Color32 color = opaque) {
    list.AddQuad(texture, {corner, {}, color}, {corner + Vec2{10, 0}, {}, color}, {corner + Vec2{10, 10}, {}, color},
                 {corner + Vec2{0, 10}, {}, color});
}

TEST(DrawList, TrianglesJoinAnEarlierDrawCallOnlyWhereNothingInBetweenOverlapsThem) {
    const auto icons = std::make_shared<Texture>(Bitmap(1, 1, opaque));
    const auto letters = std::make_shared<Texture>(Bitmap(1, 1, opaque));
    const struct {
        const char* layout;
        Vec2 thirdAt;
        std::optional<DrawList::Clip> thirdClip;
        int drawCalls;
    } cases[] = {
        {"apart", {40, 0}, std::nullopt, 2},
        {"over the letter", {25, 5}, std::nullopt, 3},
        {"apart, in a clip of its own", {40, 0}, DrawList::Clip{{0, 0}, {100, 100}}, 3},
    };
    for (const auto& [layout, thirdAt, thirdClip, drawCalls] : cases) {
        DrawList list;
        AddSquare(list, icons, {0, 0});
        AddSquare(list, letters, {20, 0});
        list.SetClip(thirdClip);
        AddSquare(list, icons, thirdAt);
        ASSERT_EQ(std::ssize(list.Batches()), drawCalls) << layout;
        EXPECT_EQ(list.TriangleCount(), 6) << layout;
        const DrawList::Batch& last = list.Batches().back();
        EXPECT_EQ(last.texture, drawCalls == 2 ? letters : icons) << layout;
        // The third square's corners come last, whichever draw call they joined.
        const DrawList::Batch& third = drawCalls == 2 ? list.Batches().front() : last;
        EXPECT_EQ(third.indices.back(), 11u) << layout;
    }
}

TEST(DrawList, WhollyTransparentTrianglesAreLeftOut) {
    DrawList list;
    AddSquare(list, nullptr, {0, 0}, Color32{255, 0, 0, 0});
    EXPECT_TRUE(list.Batches().empty());
    EXPECT_TRUE(list.Vertices().empty());

    AddSquare(list, nullptr, {0, 0}, Color32{255, 0, 0, 1});
    EXPECT_EQ(list.TriangleCount(), 2);
}

TEST(DrawList, WhatLiesOutsideTheClipIsCutOffKeepingTheTextureAndColourWhereTheyWere) {
    DrawList list;
    list.SetClip(DrawList::Clip{{5, 0}, {100, 100}});
    // A square whose texture runs from 0 to 1 and whose colour fades from left to right, half outside the clip.
    const Color32 left{0, 0, 0, 255}, right{200, 100, 0, 255};
    list.AddQuad(nullptr, {{0, 0}, {0, 0}, left}, {{10, 0}, {1, 0}, right}, {{10, 10}, {1, 1}, right},
                 {{0, 10}, {0, 1}, left});
    float least = 100;
    for (const DrawList::Vertex& corner : list.Vertices()) {
        least = std::min(least, corner.position.x);
        if (corner.position.x != 5) continue;
        EXPECT_FLOAT_EQ(corner.uv.x, 0.5f);
        EXPECT_EQ(corner.color.r, 100);
        EXPECT_EQ(corner.color.g, 50);
    }
    EXPECT_EQ(least, 5);
    const auto area = [&] {
        float sum = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
                const Vec2 a = list.Vertices()[batch.indices[i]].position,
                           b = list.Vertices()[batch.indices[i + 1]].position,
                           c = list.Vertices()[batch.indices[i + 2]].position;
                sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            }
        }
        return sum;
    };
    EXPECT_FLOAT_EQ(area(), 50);

    // Wholly outside, it draws nothing.
    AddSquare(list, nullptr, {200, 0});
    EXPECT_FLOAT_EQ(area(), 50);
}

TEST(DrawList, QuadsAreCutDownToWhatTheirTextureShowsKeepingItWhereItWas) {
    // Clear but for a block of 8 texels at 40..48 across and 8..16 up.
    Bitmap pixels(64, 64);
    for (int y = 8; y < 16; ++y) {
        for (int x = 40; x < 48; ++x) pixels.At(x, y) = opaque;
    }
    const auto spot = std::make_shared<Texture>(pixels);
    const auto edited = std::make_shared<Texture>(pixels);
    edited->Edit();
    // Each square is 64 pixels wide at (100, 100), with the texture the right way round or turned.
    const struct {
        const char* drawn;
        TexturePtr texture;
        std::array<Vec2, 4> uvs;
        /// Where on the screen the block shows, or nothing.
        std::optional<Vec2> blockAt;
        bool whole;
    } cases[] = {
        {"upright", spot, {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Vec2{140, 108}, false},
        {"mirrored", spot, {Vec2{1, 0}, {0, 0}, {0, 1}, {1, 1}}, Vec2{116, 108}, false},
        {"a quarter turned", spot, {Vec2{0, 1}, {0, 0}, {1, 0}, {1, 1}}, Vec2{148, 140}, false},
        {"its clear half", spot, {Vec2{0, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}}, std::nullopt, false},
        {"an edited texture", edited, {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Vec2{140, 108}, true},
    };
    for (const auto& [drawn, texture, uvs, blockAt, whole] : cases) {
        DrawList list;
        // The first quad of a list is kept whole, as it may be laid over the whole screen with the world.
        AddSquare(list, spot, {0, 0});
        const Vec2 corners[] = {{100, 100}, {164, 100}, {164, 164}, {100, 164}};
        list.AddQuad(texture, {corners[0], uvs[0], opaque}, {corners[1], uvs[1], opaque}, {corners[2], uvs[2], opaque},
                     {corners[3], uvs[3], opaque});
        ASSERT_EQ(list.Vertices().size(), blockAt ? 8u : 4u) << drawn;
        if (!blockAt) continue;
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const DrawList::Vertex& corner : list.Vertices().subspan(4)) {
            low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
            high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
            // Each point of the screen still shows the same texel.
            const Vec2 share = (corner.position - corners[0]) / 64;
            const Vec2 uv = uvs[0] + (uvs[1] - uvs[0]) * share.x + (uvs[3] - uvs[0]) * share.y;
            EXPECT_NEAR(corner.uv.x, uv.x, 1e-5f) << drawn;
            EXPECT_NEAR(corner.uv.y, uv.y, 1e-5f) << drawn;
        }
        // All of the block and a rim for filtering are kept, and little else.
        EXPECT_LE(low.x, blockAt->x - 1) << drawn;
        EXPECT_LE(low.y, blockAt->y - 1) << drawn;
        EXPECT_GE(high.x, blockAt->x + 9) << drawn;
        EXPECT_GE(high.y, blockAt->y + 9) << drawn;
        EXPECT_EQ((high.x - low.x) * (high.y - low.y) == 64 * 64, whole) << drawn;
        EXPECT_LT((high.x - low.x) * (high.y - low.y), whole ? 64 * 64 + 1 : 24 * 24) << drawn;
    }
}

}  // namespace
}  // namespace corvadine
