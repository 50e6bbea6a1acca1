#pragma once

#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/WindowSettings.h"

// A GL render system on SDL's offscreen video driver: a real context, no
// window. Headless when no context can be made; the callers skip then.
inline engine::RenderSystem* InitOffscreenRender(int width, int height, const std::string& title = "test") {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = title;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    return engine::RenderSystem::Init(settings);
}
