#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/service.h"

namespace corvadine {

/// An app store's own request for a rating, which comes when the store sees fit. A desktop has no store to ask for it.
class RatingPrompt : public Service<RatingPrompt> {
public:
    /// Gives the prompt's message, or nothing if it may not show now.
    using Delegate = std::function<std::optional<std::string>()>;

    static void SetDelegate(Delegate delegate) { Current().delegate = std::move(delegate); }
    /// What a store calls just before it would show its prompt.
    static std::optional<std::string> Ask() { return Current().delegate ? Current().delegate() : std::nullopt; }

private:
    Delegate delegate;
};

}  // namespace corvadine
