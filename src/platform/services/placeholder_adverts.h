#pragma once

#include <array>

#include "platform/services/adverts.h"
#include "platform/services/later.h"

namespace corvadine {

class Object;

/// Stands in for an advert provider on a desktop. Its adverts load in a frame, and content says what they look like.
///
/// A format that has no look fails to load, as an advert does where the network has none to give. So nobody has to
/// dismiss a stand-in that he never asked for: content gives a look only to the rewarded video, which the player
/// chooses to watch.
class PlaceholderAdverts final : public Adverts {
public:
    /// What an advert's close button calls.
    using Close = std::function<void(bool watchedToEnd)>;
    using View = std::function<Object&(Close)>;

    static void SetView(AdvertFormat format, View view) {
        static_cast<PlaceholderAdverts&>(Current()).views[static_cast<std::size_t>(format)] = std::move(view);
    }

    std::shared_ptr<Advert> Request(AdvertFormat format, const std::string& unit) override;
    /// Placeholders collect nothing that would need it.
    void SetConsent(bool /*granted*/) override {}

    /// Raises the events that are due.
    void Update() { later.Run(); }

private:
    class Placeholder;

    std::array<View, 3> views;
    Later later;
};

}  // namespace corvadine
