/*
 * Checks a screenshot request and queues it with the running render system. Without a path or a
 * system, done hears false before the call returns; otherwise it is called later, during Render().
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::string& path, Done done) {
    if (path.empty()) {
        Debug::LogError("ScreenCapture: no file path given");
        if (done) done(false);
        return;
    }
    RenderSystem* system = RenderSystem::Current();
    if (!system) {
        Debug::LogError("ScreenCapture: no render system is running, so " + path + " was not written");
        if (done) done(false);
        return;
    }
    system->RequestCapture(path, std::move(done));
}

}  // namespace engine
