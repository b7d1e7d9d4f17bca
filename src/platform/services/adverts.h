#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/service.h"
#include "platform/base/signal.h"

namespace corvadine {

enum class AdvertFormat { Interstitial, Banner, Rewarded };

/// One advert. It starts loading when it is requested, its events come on later frames, and dropping it takes it off
/// the screen. A banner shows itself once it has loaded.
class Advert {
public:
    virtual ~Advert() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// For banners, which can be shown again.
    virtual void Hide() = 0;

    Signal<> loaded;
    Signal<> failedToLoad;
    Signal<> failedToShow;
    /// A rewarded video was watched to its end.
    Signal<> rewardEarned;
    Signal<> closed;
};

/// Where adverts come from.
class Adverts : public Service<Adverts> {
public:
    virtual ~Adverts() = default;

    virtual std::shared_ptr<Advert> Request(AdvertFormat format, const std::string& unit) = 0;
    /// Passes the player's consent on to the networks that the provider mediates.
    virtual void SetConsent(bool granted) = 0;
};

}  // namespace corvadine
