#pragma once

#include "engine/platform/Window.h"

namespace engine {

// No window: the frame keeps the size it was given (at least 1 x 1), one
// pixel a point; no events come and the pointer calls do nothing.
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(const glm::ivec2& size) : size_(glm::max(size, glm::ivec2(1))) {}

    bool isHeadless() const override { return true; }
    glm::ivec2 drawableSize() const override { return size_; }
    glm::ivec2 pointSize() const override { return size_; }
    bool PumpEvents(const WindowEvents&) override { return false; }
    float displayDpi() const override { return 0.0f; }
    bool SetRelativePointer(bool, std::string&) override { return true; }
    void SetPointerConfined(bool) override {}
    void SetPointerShown(bool) override {}

private:
    glm::ivec2 size_;
};

}  // namespace engine
