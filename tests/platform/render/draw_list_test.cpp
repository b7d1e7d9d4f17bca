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

}  // namespace
}  // namespace corvadine
