#pragma once

#include <string>

#include "engine/core/Component.h"

// Saves the screen as "Screenshot_<local time>.png" in savePath when P is
// pressed; a later shot within the same second gets a number after the time
// ("Screenshot_<local time>_2.png"), so that no shot replaces another.
class ScreenshotCapture : public engine::Behaviour<ScreenshotCapture> {
public:
    const std::string savePath = "./Assets/Screenshots";

    void Start() override;
    void Update() override;

private:
    void TakeScreenshot();
    // The first name of this second that neither an earlier shot of this
    // component nor a file in the folder has taken.
    std::string NextPath(const std::string& stamp);

    std::string lastStamp_;
    int shotsInLastStamp_ = 0;
};
