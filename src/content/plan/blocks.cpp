/*
 * Cuts the island into a grid of tiles, keeps those with land and finds the block for a point.
 */
#include <fmt/format.h>

#include "content/plan/island.h"

namespace corvadine::plan {
namespace {

/// The inner borders follow streets, so that no lot is cut.
constexpr std::array<float, 6> bordersX{-500, -310, -100, 80, 260, 430};
constexpr std::array<float, 7> bordersZ{-360, -150, 20, 200, 385, 590, 800};

bool HoldsLand(const Area& tile) {
    return std::ranges::any_of(Lots(), [&](const Lot& lot) { return tile.Overlaps(lot.area); }) ||
           std::ranges::any_of(Shore(), [&](const ShorePoint& at) { return tile.Contains(at.edge.x, at.edge.y); });
}

std::vector<Block> CutIntoBlocks() {
    std::vector<Block> blocks;
    for (size_t row = 0; row + 1 < bordersZ.size(); ++row) {
        for (size_t column = 0; column + 1 < bordersX.size(); ++column) {
            const Area tile{bordersX[column], bordersZ[row], bordersX[column + 1], bordersZ[row + 1]};
            // Names come from the grid, so a dropped tile leaves a gap in them. The first tile,
            // "Block A1", would cover x -500 to -310 and z -360 to -150.
            if (HoldsLand(tile)) blocks.push_back({fmt::format("Block {:c}{}", 'A' + column, row + 1), tile});
        }
    }
    return blocks;
}

}  // namespace

const std::vector<Block>& Blocks() {
    static const std::vector<Block> blocks = CutIntoBlocks();
    return blocks;
}

int BlockAt(Vec3 point) {
    // A block that contains the point counts as distance 0. Otherwise the distance to a block's
    // centre decides, not the one to its edge.
    const auto nearest = std::ranges::min_element(Blocks(), {}, [&](const Block& block) {
        return block.area.Contains(point) ? 0 : Distance(block.Pivot(), point);
    });
    return static_cast<int>(nearest - Blocks().begin());
}

}  // namespace corvadine::plan
