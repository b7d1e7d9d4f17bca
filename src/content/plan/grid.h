#pragma once

#include <array>

/// The lines that streets may run along. The town's tables give places as indexes of these.
namespace corvadine::plan::grid {

constexpr std::array<float, 9> x{-410, -310, -205, -100, -10, 80, 170, 260, 350};
constexpr std::array<float, 13> z{-310, -230, -150, -65, 20, 110, 200, 285, 385, 485, 590, 690, 770};
constexpr int columns = x.size() - 1;
constexpr int rows = z.size() - 1;

}  // namespace corvadine::plan::grid
