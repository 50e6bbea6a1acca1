#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <stb/stb_image.h>

#include "Support/OffscreenRender.h"
#include "engine/core/Engine.h"
#include "engine/render/ScreenCapture.h"

// A screenshot read back from its PNG, rows from the top, `channels` bytes a
// pixel (3 for RGB, 4 for RGBA); empty when the file could not be read.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<unsigned char> bytes;

    glm::ivec3 At(int x, int y) const {  // y from the top
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                         static_cast<size_t>(channels);
        return {bytes[i], bytes[i + 1], bytes[i + 2]};
    }
};

inline ScreenPicture LoadScreenPicture(const std::filesystem::path& file, int channels = 3) {
    ScreenPicture picture;
    int stored = 0;
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &stored, channels);
    if (!data) return picture;
    picture.channels = channels;
    picture.bytes.assign(data, data + static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) *
                                          static_cast<size_t>(channels));
    stbi_image_free(data);
    return picture;
}

// Captures the frame the engine draws next into artifacts/NAME and reads it back.
inline ScreenPicture CaptureNextFrame(engine::Engine& eng, const std::string& name, int channels = 3) {
    const std::filesystem::path file = OffscreenArtifact(name);
    std::filesystem::remove(file);
    engine::ScreenCapture::CaptureScreenshot(file.string());
    eng.Step(1.0f / 60.0f);
    return LoadScreenPicture(file, channels);
}
