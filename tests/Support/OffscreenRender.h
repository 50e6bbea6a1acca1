#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/WindowSettings.h"

// The context the environment asks for: POOLHALL_GL=es runs the GL tests on GLES 3.0.
inline bool GLESAsked() {
    const char* asked = std::getenv("POOLHALL_GL");
    return asked && std::string(asked) == "es";
}

// A GL render system on SDL's offscreen video driver: a real context, no
// window. Any GL error fails the running test; each frame is finished before
// the next, as in every scripted offscreen run. Headless when no context can
// be made; the callers skip then.
inline engine::RenderSystem* InitOffscreenRender(int width, int height, const std::string& title = "test",
                                                 engine::GLApi api = engine::GLApi::Default) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = title;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.glApi = api;
    settings.checkGLErrors = true;
    settings.onGLError = [](const std::string& message) { ADD_FAILURE() << message; };
    settings.finishEachFrame = true;
    engine::RenderSystem* render = engine::RenderSystem::Init(settings);
    if (render && !render->isHeadless()) {
        const bool es = api == engine::GLApi::ES || (api == engine::GLApi::Default && GLESAsked());
        EXPECT_EQ(render->isGLES(), es) << "the context is not the one asked for";
    }
    return render;
}

// Where a GL test saves its pictures: artifacts/ in the build folder, or
// artifacts/gles/ for the runs on GLES, so that both runs can go at once.
inline std::filesystem::path OffscreenArtifact(const std::string& name) {
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path folder = build / "artifacts" / (GLESAsked() ? "gles" : "");
    std::filesystem::create_directories(folder);
    return folder / name;
}
