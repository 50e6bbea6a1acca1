/*
 * Frame calls fall through to the base class's empty bodies, and a capture fails with a reason
 * that names the path.
 */
#pragma once

#include "engine/render/internal/RenderBackend.h"

namespace engine {

// Headless: draws nothing.
class NullRenderBackend final : public RenderBackend {
public:
    bool isHeadless() const override { return true; }
    bool CapturePng(const std::string& path, std::string& error) override {
        error = "nothing is drawn in a headless run, so " + path + " was not written";
        return false;
    }
};

}  // namespace engine
