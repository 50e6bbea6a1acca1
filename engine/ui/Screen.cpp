/*
 * Supplies the pixel density behind dp sizes: the display's own when there is a real window,
 * otherwise one shared value that SetHeadlessDpi replaces.
 */
#include "engine/ui/Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

float& HeadlessDpi() {
    static float dpi = Screen::kDefaultDpi;
    return dpi;
}

}  // namespace

float Screen::dpi() {
    RenderSystem* render = RenderSystem::Current();
    if (!render || render->window().isHeadless()) return HeadlessDpi();
    const float reported = render->window().displayDpi();
    return reported > 0.0f ? reported : kDefaultDpi;
}

void Screen::SetHeadlessDpi(float dpi) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(dpi > 0.0f)) {
        Debug::LogError("Screen::SetHeadlessDpi: " + std::to_string(dpi) + " refused (it must be above 0)");
        return;
    }
    HeadlessDpi() = dpi;
}

}  // namespace engine
