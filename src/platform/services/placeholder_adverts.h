#pragma once

#include "platform/services/adverts.h"
#include "platform/services/later.h"

namespace corvadine {

class Object;

/// Stands in for an advert provider on a desktop. Its adverts load in a frame, and content says what they look like.
class PlaceholderAdverts final : public Adverts {
public:
    /// What an advert's close button calls.
    using Close = std::function<void(bool watchedToEnd)>;
    using View = std::function<Object&(AdvertFormat, Close)>;

    /// Without a view every advert fails to load.
    static void SetView(View view) { static_cast<PlaceholderAdverts&>(Current()).view = std::move(view); }

    std::shared_ptr<Advert> Request(AdvertFormat format, const std::string& unit) override;
    /// Placeholders collect nothing that would need it.
    void SetConsent(bool /*granted*/) override {}

    /// Raises the events that are due.
    void Update() { later.Run(); }

private:
    class Placeholder;

    View view;
    Later later;
};

}  // namespace corvadine
