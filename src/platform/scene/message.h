#pragma once

#include <string_view>
#include <variant>

namespace corvadine {

/// The argument of a message that has none.
using NoArgument = std::monostate;

/// A call that reaches whichever components of an object handle it, without the sender knowing their types.
/// Declare each once: `inline constexpr Message<std::uint8_t> OnDialogConfirm{"OnDialogConfirm"};`
template <class Argument = NoArgument>
struct Message {
    std::string_view name;
};

}  // namespace corvadine
