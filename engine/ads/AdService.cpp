/*
 * Simulates an advert SDK with timers: requests record when they fall due, and SampleInput, run at
 * the start of a frame, turns them into results. Initialize leads to the ready state and its
 * handlers; until then LoadAd and CreateBanner do nothing beyond logging. A due load moves from
 * loading_ to loaded_, where IsAdReady reads it and ShowAd spends it. Banners are kept apart in
 * banners_, by unit id.
 */
#include "engine/ads/AdService.h"

#include "engine/ads/AdBanner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AdService& AdService::Get() {
    Engine& engine = Engine::Current();
    if (AdService* service = engine.GetModule<AdService>()) return *service;
    auto service = std::make_shared<AdService>();
    AdService& ref = *service;
    engine.AddModule(std::move(service));
    return ref;
}

// Defined here and not in the header, because destroying the unique_ptr banners needs the complete
// AdBanner type, which the header only forward-declares.
AdService::AdService() = default;
AdService::~AdService() = default;

void AdService::AddInitializedHandler(AdSdk::InitializedHandler handler) {
    if (!handler) return;
    (state_ == State::Ready ? lateHandlers_ : handlers_).push_back(std::move(handler));
}

void AdService::SetSdkKey(const std::string& sdkKey) {
    hasKey_ = !sdkKey.empty();
    Debug::Log(hasKey_ ? "Ads: SetSdkKey (key set)" : "Ads: SetSdkKey (no key: desktop test mode)");
}

void AdService::Initialize() {
    Debug::Log("Ads: InitializeSdk");
    // A repeated call must not restart the wait: asked at 2.0 s, readiness stays due at 2.5 s.
    if (state_ != State::Idle) return;
    state_ = State::Initializing;
    readyAt_ = Time::unscaledTime() + kReadyDelaySeconds;
    initializedOnFrame_ = Time::frameCount();
}

bool AdService::IsDue(double at, long long askedOnFrame) const {
    return Time::frameCount() > askedOnFrame && Time::unscaledTime() + 1e-9 >= at;
}

void AdService::CompleteInitialization() {
    // The state turns Ready before the handlers run, so their LoadAd and CreateBanner calls are
    // accepted, and a handler they subscribe goes to lateHandlers_.
    state_ = State::Ready;
    Debug::Log("Ads: SDK initialized");
    const AdSdkConfiguration configuration;
    // Handlers may call back into the SDK (load adverts, show the banner).
    auto handlers = handlers_;
    for (auto& handler : handlers) handler(configuration);
}

void AdService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Debug::Log(position == BannerPosition::TopCenter ? "Ads: CreateBanner (top centre)" : "Ads: CreateBanner (bottom centre)");
    // A second create for the same unit keeps the existing banner and its first position.
    if (state_ != State::Ready || banners_.count(adUnitId)) return;
    banners_[adUnitId] = std::make_unique<AdBanner>(position);
}

void AdService::ShowBanner(const std::string& adUnitId) {
    Debug::Log("Ads: ShowBanner");
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second->SetShown(true);
}

void AdService::HideBanner(const std::string& adUnitId) {
    Debug::Log("Ads: HideBanner");
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second->SetShown(false);
}

bool AdService::IsBannerShown(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second->shown();
}

std::string AdService::AdKey(const std::string& kind, const std::string& adUnitId) { return kind + "/" + adUnitId; }

void AdService::LoadAd(const std::string& kind, const std::string& adUnitId) {
    Debug::Log("Ads: Load " + kind);
    if (state_ != State::Ready) return;
    // Asking again replaces the pending entry and restarts the delay: asked at 10.0 s and again at
    // 10.4 s, the advert is due at 11.4 s.
    loading_[AdKey(kind, adUnitId)] = {Time::unscaledTime() + kAdLoadDelaySeconds, Time::frameCount()};
}

bool AdService::IsAdReady(const std::string& kind, const std::string& adUnitId) const {
    auto it = loaded_.find(AdKey(kind, adUnitId));
    return it != loaded_.end() && it->second;
}

void AdService::ShowAd(const std::string& kind, const std::string& adUnitId) {
    Debug::Log("Ads: Show " + kind);
    // The desktop has no full-screen advert to show: showing uses it up.
    loaded_[AdKey(kind, adUnitId)] = false;
}

void AdService::SampleInput() {
    if (state_ == State::Initializing && IsDue(readyAt_, initializedOnFrame_)) CompleteInitialization();
    if (state_ == State::Ready && !lateHandlers_.empty()) {
        // Taken out first, because a handler may subscribe another and grow lateHandlers_ during
        // the loop; that one waits for the next call.
        auto late = std::move(lateHandlers_);
        lateHandlers_.clear();
        for (auto& handler : late) {
            handler(AdSdkConfiguration{});
            handlers_.push_back(std::move(handler));
        }
    }
    for (auto it = loading_.begin(); it != loading_.end();) {
        if (!IsDue(it->second.readyAt, it->second.askedOnFrame)) {
            ++it;
            continue;
        }
        loaded_[it->first] = true;
        // The kind ends at the first slash, so a kind must hold none, while a unit id may.
        Debug::Log("Ads: " + it->first.substr(0, it->first.find('/')) + " loaded");
        it = loading_.erase(it);
    }
}

}  // namespace engine
