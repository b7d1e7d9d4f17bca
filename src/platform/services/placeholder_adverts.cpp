/*
 * Plays the part of an advert network by raising an advert's events from a queue that `Update`
 * runs. A request queues the load, whose outcome makes the advert ready or failed. Showing it
 * builds the view registered for its format, and the callback given to that view hides the advert
 * and queues its last events. Queued actions and the callback hold weak references, so they do
 * nothing once the advert is gone.
 */
#include "platform/services/placeholder_adverts.h"

#include "platform/scene/object.h"

namespace corvadine {

class PlaceholderAdverts::Placeholder final : public Advert, public std::enable_shared_from_this<Placeholder> {
public:
    Placeholder(PlaceholderAdverts& provider, AdvertFormat format) : provider(provider), format(format) {}
    ~Placeholder() override { Hide(); }

    void Load() {
        OnLaterFrame([](Placeholder& advert) { advert.FinishLoading(); });
    }

    bool IsLoaded() const override { return ready; }

    void Show() override {
        if (shown) return;
        if (!ready) return OnLaterFrame([](Placeholder& advert) { advert.failedToShow.Raise(); });
        // Only a banner can be shown twice.
        ready = format == AdvertFormat::Banner;
        shown = Instantiate([this]() -> Object& {
            return View()([self = weak_from_this()](bool watchedToEnd) {
                if (const auto advert = self.lock()) advert->Dismiss(watchedToEnd);
            });
        });
        KeepAcrossScenes(*shown);
    }

    void Hide() override {
        if (!shown) return;
        shown->SetActive(false);
        // `shown` is already empty when `Destroy` runs, so a nested `Hide` would return at once.
        Destroy(*std::exchange(shown, nullptr));
    }

private:
    /// The advert is kept alive for the action, in which a listener may well drop it.
    void OnLaterFrame(std::function<void(Placeholder&)> action) {
        provider.later.Do([self = weak_from_this(), action = std::move(action)] {
            if (const auto advert = self.lock()) action(*advert);
        });
    }

    const PlaceholderAdverts::View& View() const { return provider.views[static_cast<std::size_t>(format)]; }

    void FinishLoading() {
        if (!View()) return failedToLoad.Raise();
        ready = true;
        // A banner goes up before `loaded` is raised, so its listeners find it on the screen.
        if (format == AdvertFormat::Banner) Show();
        loaded.Raise();
    }

    void Dismiss(bool watchedToEnd) {
        Hide();
        // The reward comes before `closed`, so a listener that drops the advert on closing has
        // already had it.
        OnLaterFrame([watchedToEnd](Placeholder& advert) {
            if (watchedToEnd && advert.format == AdvertFormat::Rewarded) advert.rewardEarned.Raise();
            advert.closed.Raise();
        });
    }

    PlaceholderAdverts& provider;
    AdvertFormat format;
    bool ready = false;
    Ref<Object> shown;
};

std::shared_ptr<Advert> PlaceholderAdverts::Request(AdvertFormat format, const std::string& /*unit*/) {
    const auto advert = std::make_shared<Placeholder>(*this, format);
    // Loading cannot start in the constructor: `weak_from_this` gives an empty reference until the
    // shared pointer owns the object.
    advert->Load();
    return advert;
}

}  // namespace corvadine
