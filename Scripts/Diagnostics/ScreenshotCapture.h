#pragma once

#include <string>

#include "engine/core/Component.h"

// Saves the screen as "Screenshot_<local time>.png" in savePath when P is
// pressed. Two shots within one second share a name; the later one wins.
class ScreenshotCapture : public engine::Behaviour<ScreenshotCapture> {
public:
    const std::string savePath = "./Assets/Screenshots";

    void Start() override;
    void Update() override;

private:
    void TakeScreenshot();
};
