/*
 * Forwards the game's advert calls to the service behind AdService::Get() and keeps no state of
 * its own. Interstitial and rewarded adverts share the same load, ready and show calls there, told
 * apart by a kind name passed ahead of the ad unit.
 */
#include "engine/ads/AdSdk.h"

#include "engine/ads/AdService.h"

namespace engine {
namespace {
// Loading, testing and showing must pass the same kind, so each name is written once here.
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
}  // namespace

// The handler arrives by value and is moved on, which spares a second copy of whatever it
// captured.
void AdSdk::AddInitializedHandler(InitializedHandler handler) { AdService::Get().AddInitializedHandler(std::move(handler)); }
void AdSdk::SetSdkKey(const std::string& sdkKey) { AdService::Get().SetSdkKey(sdkKey); }
void AdSdk::InitializeSdk() { AdService::Get().Initialize(); }

// The position is given only here; showing and hiding name just the ad unit.
void AdSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    AdService::Get().CreateBanner(adUnitId, position);
}
void AdSdk::ShowBanner(const std::string& adUnitId) { AdService::Get().ShowBanner(adUnitId); }
void AdSdk::HideBanner(const std::string& adUnitId) { AdService::Get().HideBanner(adUnitId); }

void AdSdk::LoadInterstitial(const std::string& adUnitId) { AdService::Get().LoadAd(kInterstitial, adUnitId); }
bool AdSdk::IsInterstitialReady(const std::string& adUnitId) { return AdService::Get().IsAdReady(kInterstitial, adUnitId); }
void AdSdk::ShowInterstitial(const std::string& adUnitId) { AdService::Get().ShowAd(kInterstitial, adUnitId); }

void AdSdk::LoadRewardedAd(const std::string& adUnitId) { AdService::Get().LoadAd(kRewarded, adUnitId); }
// Asks about the rewarded kind alone; an interstitial is tested through its own call.
bool AdSdk::IsRewardedAdReady(const std::string& adUnitId) { return AdService::Get().IsAdReady(kRewarded, adUnitId); }
void AdSdk::ShowRewardedAd(const std::string& adUnitId) { AdService::Get().ShowAd(kRewarded, adUnitId); }

bool AdSdk::IsInitialized() { return AdService::Get().initialized(); }
bool AdSdk::IsBannerShown(const std::string& adUnitId) { return AdService::Get().IsBannerShown(adUnitId); }

}  // namespace engine
