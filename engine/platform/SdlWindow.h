#pragma once

#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/platform/WindowRequest.h"

struct SDL_Window;

namespace engine {

// An SDL window with a current GL context: GLES 3.0 on phones; elsewhere
// desktop GL 3.3 core or GLES 3.0, as asked, each falling back on the
// other. Multisampled when available. The GL functions are loaded on
// opening.
class SdlWindow final : public Window {
public:
    // None, with the reason in error, when no window or context can be made.
    static std::unique_ptr<SdlWindow> Open(const WindowRequest& request, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool isGLES() const { return gles_; }
    // Why the kind of context asked for could not be had; empty when it was.
    const std::string& fallbackReason() const { return fallbackReason_; }
    // SDL's own handles, for bindings made for SDL (ImGui's).
    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }
    // Shows the frame drawn.
    void Swap() const;

    bool isHeadless() const override { return false; }
    glm::ivec2 drawableSize() const override { return drawableSize_; }
    glm::ivec2 pointSize() const override;
    bool PumpEvents(const WindowEvents& events) override;
    float displayDpi() const override;
    bool SetRelativePointer(bool relative, std::string& error) override;
    void SetPointerConfined(bool confined) override;
    void SetPointerShown(bool shown) override;

private:
    struct Attempt {
        bool gles;
        int samples;
    };
    SdlWindow() = default;
    bool TryOpen(const WindowRequest& request, const Attempt& attempt, std::string& error);
    void Close();
    void RefreshDrawableSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    bool videoStarted_ = false;
    bool closeRequested_ = false;
    std::string fallbackReason_;
    glm::ivec2 drawableSize_{1, 1};
};

}  // namespace engine
