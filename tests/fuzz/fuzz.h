#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/log.h"

namespace corvadine {

/// Each target defines this. It must survive any input.
void Fuzz(std::span<const std::uint8_t> input);

inline std::string_view AsText(std::span<const std::uint8_t> input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

inline void Require(bool holds, std::string_view what) {
    if (!holds) Fatal(what);
}

/// Takes a length byte and then so many bytes off the front of an input that is not empty.
inline std::span<const std::uint8_t> TakePiece(std::span<const std::uint8_t>& input) {
    const auto piece = input.subspan(1, std::min<std::size_t>(input[0], input.size() - 1));
    input = input.subspan(1 + piece.size());
    return piece;
}

}  // namespace corvadine

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvadine::Fuzz({data, size});
    return 0;
}
