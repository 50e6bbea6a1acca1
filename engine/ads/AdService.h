#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdSdk.h"
#include "engine/core/EngineModule.h"

namespace engine {

class AdBanner;

// The desktop stand-in behind AdSdk, one per running engine (added on first
// use). Initialisation and advert loads complete after a short delay of
// unscaled engine time, and never in the frame they were asked in, so that
// callers meet the same order of events as on a phone.
class AdService final : public EngineModule {
public:
    static constexpr double kReadyDelaySeconds = 0.5;
    static constexpr double kAdLoadDelaySeconds = 1.0;

    // The running engine's service, added when missing.
    static AdService& Get();

    AdService();
    ~AdService() override;

    void AddInitializedHandler(AdSdk::InitializedHandler handler);
    void SetSdkKey(const std::string& sdkKey);
    void Initialize();
    bool initialized() const { return state_ == State::Ready; }

    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool IsBannerShown(const std::string& adUnitId) const;

    // kind: "interstitial" or "rewarded".
    void LoadAd(const std::string& kind, const std::string& adUnitId);
    bool IsAdReady(const std::string& kind, const std::string& adUnitId) const;
    void ShowAd(const std::string& kind, const std::string& adUnitId);

    // Completes what is due, at the start of a frame.
    void SampleInput() override;

private:
    enum class State { Idle, Initializing, Ready };
    struct PendingAd {
        double readyAt = 0.0;
        long long askedOnFrame = 0;
    };

    bool IsDue(double at, long long askedOnFrame) const;
    void CompleteInitialization();
    static std::string AdKey(const std::string& kind, const std::string& adUnitId);

    State state_ = State::Idle;
    bool hasKey_ = false;
    double readyAt_ = 0.0;
    long long initializedOnFrame_ = 0;
    std::vector<AdSdk::InitializedHandler> handlers_;
    std::vector<AdSdk::InitializedHandler> lateHandlers_;  // subscribed after readiness
    std::map<std::string, std::unique_ptr<AdBanner>> banners_;
    std::map<std::string, PendingAd> loading_;
    std::map<std::string, bool> loaded_;
};

}  // namespace engine
