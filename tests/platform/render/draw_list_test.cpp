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

}  // namespace
}  // namespace corvadine
