/*
 * Checks how AdController puts requests to the ad SDK in order while the SDK becomes ready some
 * time later. Tests create a controller, ask for ads before or after readiness, and compare the
 * log lines starting with "Ads: " and the SDK's own state. An early banner request is remembered
 * and an early full-screen ad request is dropped, so whether a call comes before or after
 * WaitForReady matters.
 */
#include "Support/GameTestSupport.h"
#include "Scripts/Game/AdController.h"
#include "engine/ads/AdSdk.h"
#include "engine/ads/AdService.h"

namespace {

class AdControllerTest : public GameTest {
protected:
    AdController* MakeController(const std::string& name = "Ads") {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* ads = go->AddComponent<AdController>();
        return ads;
    }
    void WaitForReady() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return engine::AdSdk::IsInitialized(); }));
    }
};

TEST_F(AdControllerTest, BannerAskedBeforeReadinessIsShownOnceTheSdkIsReady) {
    AdController* ads = MakeController();
    ads->ShowBannerAds();
    EXPECT_TRUE(ads->requestShowBanner());
    EXPECT_FALSE(ads->bannerCreated());
    Frames(1);
    EXPECT_FALSE(ads->initialized()) << "readiness comes a moment later, never at once";

    WaitForReady();
    EXPECT_TRUE(ads->initialized());
    EXPECT_TRUE(ads->bannerCreated());
    EXPECT_TRUE(engine::AdSdk::IsBannerShown(""));
    // The whole sequence is compared, so the order counts too: the ads start loading before the
    // remembered banner is created and shown.
    const std::vector<std::string> expected = {
        "Ads: SetSdkKey (no key: desktop test mode)", "Ads: InitializeSdk", "Ads: SDK initialized",
        "Ads: Load interstitial", "Ads: Load rewarded", "Ads: CreateBanner (top centre)", "Ads: ShowBanner"};
    EXPECT_EQ(LogLines("Ads: "), expected);
}

TEST_F(AdControllerTest, BannerIsCreatedOnceAndShownOnEveryRequest) {
    AdController* ads = MakeController();
    WaitForReady();
    EXPECT_FALSE(ads->bannerCreated()) << "nobody asked for it yet";
    for (int i = 0; i < 3; ++i) ads->ShowBannerAds();
    EXPECT_EQ(LogCount("Ads: CreateBanner (top centre)"), 1);
    EXPECT_EQ(LogCount("Ads: ShowBanner"), 3);

    // Hiding keeps the banner, so the next request shows it again without creating another.
    ads->HideBannerAds();
    EXPECT_FALSE(engine::AdSdk::IsBannerShown(""));
    ads->ShowBannerAds();
    EXPECT_TRUE(engine::AdSdk::IsBannerShown(""));
}

TEST_F(AdControllerTest, HidingBeforeReadinessCancelsTheWish) {
    AdController* ads = MakeController();
    ads->ShowBannerAds();
    ads->HideBannerAds();
    WaitForReady();
    EXPECT_FALSE(ads->bannerCreated());
    EXPECT_EQ(LogCount("Ads: HideBanner"), 0) << "nothing was created to hide";
    EXPECT_TRUE(LogLines("Ads: CreateBanner").empty());
}

TEST_F(AdControllerTest, OnlyTheFirstInstanceLivesAndTalksToTheSdk) {
    AdController* first = MakeController("First");
    // The later copy is destroyed during the next frame. A Ref turns false when its object is
    // gone, whereas a plain pointer could not be tested afterwards.
    engine::Ref<engine::GameObject> second = MakeController("Second")->gameObject();
    EXPECT_EQ(AdController::Instance.get(), first);
    Frames(1);
    EXPECT_FALSE(second) << "the later copy removes its object";
    EXPECT_EQ(LogCount("Ads: InitializeSdk"), 1);
    EXPECT_EQ(LogLines("Ads: SetSdkKey").size(), 1u);
    EXPECT_EQ(AdController::Instance.get(), first);
}

TEST_F(AdControllerTest, InterstitialAndRewardedShowOnlyOnceLoaded) {
    AdController* ads = MakeController();
    ads->ShowInterstitial();
    ads->ShowRewarded();
    WaitForReady();
    ads->ShowInterstitial();  // asked for, not yet loaded
    // Neither the two requests made before readiness nor the one just after it was kept for later.
    EXPECT_TRUE(LogLines("Ads: Show").empty());

    ASSERT_TRUE(RunUntil([] { return engine::AdSdk::IsInterstitialReady("") && engine::AdSdk::IsRewardedAdReady(""); }));
    ads->ShowInterstitial();
    ads->ShowRewarded();
    // Without a new load there is nothing to show, so the list below has one interstitial although
    // it was asked for twice here.
    ads->ShowInterstitial();  // used up by the first show
    const std::vector<std::string> shows = {"Ads: Show interstitial", "Ads: Show rewarded"};
    EXPECT_EQ(LogLines("Ads: Show"), shows);
}

TEST_F(AdControllerTest, AccountSettingsNeverReachTheLog) {
    // The settings come with the scene: a template carries them into the copy.
    engine::GameObject* tmpl = engine::GameObject::CreateTemplate("AdsTemplate");
    auto* settings = tmpl->AddComponent<AdController>();
    settings->sdkKey = std::string(43, 'K') + std::string(43, '_');  // the key's form: 86 characters
    settings->bannerAdUnitId = "0123456789abcdef";
    settings->interstitialAdUnitId = "fedcba9876543210";
    settings->rewardedAdUnitId = "00112233aabbccdd";
    AdController* live = engine::Instantiate(tmpl)->GetComponent<AdController>();
    // Confirms that the copy, not the template, became the instance, so the calls below run with
    // the settings made above.
    ASSERT_EQ(AdController::Instance.get(), live);

    live->ShowBannerAds();
    WaitForReady();
    ASSERT_TRUE(RunUntil([&] { return engine::AdSdk::IsInterstitialReady(live->interstitialAdUnitId); }));
    live->ShowInterstitial();
    live->HideBannerAds();
    // Proves that the key arrived in the copy; without this, the search below could pass simply
    // because no key was ever set.
    ASSERT_TRUE(engine::Debug::Contains("Ads: SetSdkKey (key set)", engine::LogLevel::Info));
    // The show, load and hide calls above come first, so that their messages are among those
    // searched.
    for (const engine::LogEntry& e : engine::Debug::Entries()) {
        for (const std::string* secret : {&live->sdkKey, &live->bannerAdUnitId, &live->interstitialAdUnitId,
                                          &live->rewardedAdUnitId})
            EXPECT_EQ(e.message.find(*secret), std::string::npos) << e.message;
    }
}

}  // namespace
