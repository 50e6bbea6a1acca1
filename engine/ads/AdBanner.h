#pragma once

#include "engine/ads/AdSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// The desktop stand-in's banner: a plain labelled strip on a canvas of its
// own above every game interface, kept across scene changes, shown and
// hidden with the banner.
class AdBanner {
public:
    static constexpr int kSortingOrder = 1000;

    explicit AdBanner(BannerPosition position);
    ~AdBanner();
    AdBanner(const AdBanner&) = delete;
    AdBanner& operator=(const AdBanner&) = delete;

    void SetShown(bool shown);
    bool shown() const;

private:
    Ref<GameObject> canvas_;
};

}  // namespace engine
