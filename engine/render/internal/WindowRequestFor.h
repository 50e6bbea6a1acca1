#pragma once

#include "engine/platform/WindowRequest.h"
#include "engine/render/WindowSettings.h"

namespace engine {

// The window the settings ask for, with the GL API chosen (GLES 3.0 on
// phones; elsewhere the one asked for, else POOLHALL_GL ("es" or "core"),
// else desktop GL 3.3 core) and the multisampling (AntialiasingChoice.h).
WindowRequest WindowRequestFor(const WindowSettings& settings);

}  // namespace engine
