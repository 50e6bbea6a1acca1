#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The one component that talks to the advertising SDK. The first instance
// stays for the whole process and starts the SDK; later copies remove
// themselves. A banner asked for before the SDK is ready is shown once it is.
class AdController : public engine::Behaviour<AdController> {
public:
    static inline engine::Ref<AdController> Instance;

    // --- Android --- The advertising account's settings, supplied with the
    // scene by whoever runs the account; empty by default.
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string sdkKey;

    void Awake() override;

    void ShowBannerAds();
    void HideBannerAds();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewarded();
    void ShowRewarded();

    bool initialized() const { return initialized_; }
    bool bannerCreated() const { return bannerCreated_; }
    bool requestShowBanner() const { return requestShowBanner_; }

private:
    void Initialize();
    void OnSdkInitialized();

    bool initialized_ = false;
    bool bannerCreated_ = false;
    bool requestShowBanner_ = false;
};
