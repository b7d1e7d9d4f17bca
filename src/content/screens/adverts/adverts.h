#pragma once

namespace corvadine::content {

/// Adds the adverts' manager to the scene that is being built, and says what the placeholder adverts look like.
void BuildAdverts();

}  // namespace corvadine::content
