/*
 * Starts the advertising SDK once and passes banner, interstitial and rewarded requests to it.
 * Awake settles which instance stays and calls Initialize; the SDK's callback then marks the
 * controller ready, loads both full-screen kinds and shows a banner that was already wanted.
 */
#include "Scripts/Game/AdController.h"

#include "engine/ads/AdSdk.h"
#include "engine/core/Lifecycle.h"

void AdController::Awake() {
    if (Instance) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    Initialize();
}

// The handler is added before the SDK starts, so that an initialisation that finishes at once is
// still heard.
void AdController::Initialize() {
    // The handler outlives nothing: it asks whether the controller still lives.
    engine::AdSdk::AddInitializedHandler([self = engine::Ref<AdController>(this)](const engine::AdSdkConfiguration&) {
        if (self) self->OnSdkInitialized();
    });
    engine::AdSdk::SetSdkKey(sdkKey);
    engine::AdSdk::InitializeSdk();
}

void AdController::OnSdkInitialized() {
    initialized_ = true;
    LoadInterstitial();
    LoadRewarded();
    if (requestShowBanner_) ShowBannerAds();
}

void AdController::ShowBannerAds() {
    // The wish is stored before the readiness check, because OnSdkInitialized reads it later.
    requestShowBanner_ = true;
    if (!initialized_) return;
    if (!bannerCreated_) {
        engine::AdSdk::CreateBanner(bannerAdUnitId, engine::BannerPosition::TopCenter);
        bannerCreated_ = true;
    }
    engine::AdSdk::ShowBanner(bannerAdUnitId);
}

void AdController::HideBannerAds() {
    // This also withdraws a banner request that is still waiting for the SDK.
    requestShowBanner_ = false;
    if (initialized_ && bannerCreated_) engine::AdSdk::HideBanner(bannerAdUnitId);
}

void AdController::LoadInterstitial() { engine::AdSdk::LoadInterstitial(interstitialAdUnitId); }

void AdController::ShowInterstitial() {
    if (engine::AdSdk::IsInterstitialReady(interstitialAdUnitId)) engine::AdSdk::ShowInterstitial(interstitialAdUnitId);
}

void AdController::LoadRewarded() { engine::AdSdk::LoadRewardedAd(rewardedAdUnitId); }

void AdController::ShowRewarded() {
    if (engine::AdSdk::IsRewardedAdReady(rewardedAdUnitId)) engine::AdSdk::ShowRewardedAd(rewardedAdUnitId);
}
