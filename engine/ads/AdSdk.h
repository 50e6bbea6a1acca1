#pragma once

#include <functional>
#include <string>

namespace engine {

enum class BannerPosition { TopCenter, BottomCenter };

// What the SDK hands to its ready handlers.
struct AdSdkConfiguration {
    bool testMode = true;
};

// The advertising mediation SDK as the game sees it: a key, an
// initialisation that reports readiness through an event, a banner per ad
// unit, and interstitial and rewarded adverts that are loaded, tested for
// readiness and shown. On the desktop a stand-in of our own answers (see
// AdService): it reports readiness a moment after initialising, draws the
// banner as a labelled strip and logs every call. The key and the ad-unit
// identifiers are account settings: they are passed through, never logged.
class AdSdk {
public:
    using InitializedHandler = std::function<void(const AdSdkConfiguration&)>;

    // 1. Called once the SDK is ready (at once, on the next frame, when it
    // already is).
    static void AddInitializedHandler(InitializedHandler handler);
    // 2.
    static void SetSdkKey(const std::string& sdkKey);
    // 3. Readiness follows on a later frame.
    static void InitializeSdk();
    // 4 - 6. A banner is created once per ad unit; show and hide toggle it.
    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    // 7.
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId);
    // 8.
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId);

    // The stand-in's state, for tools and tests.
    static bool IsInitialized();
    static bool IsBannerShown(const std::string& adUnitId);
};

}  // namespace engine
