#pragma once

#include "engine/render/WindowSettings.h"
#include "engine/render/internal/RenderBackend.h"

namespace engine {

// Headless: draws nothing; the frame keeps the size of the settings.
class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(const WindowSettings& settings)
        : size_(glm::max(settings.width, 1), glm::max(settings.height, 1)) {}

    bool isHeadless() const override { return true; }
    glm::ivec2 drawableSize() const override { return size_; }
    bool CapturePng(const std::string& path, std::string& error) override {
        error = "nothing is drawn in a headless run, so " + path + " was not written";
        return false;
    }

private:
    glm::ivec2 size_;
};

}  // namespace engine
