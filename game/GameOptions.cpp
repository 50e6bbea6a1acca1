#include "game/GameOptions.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace {

bool ReadInt(const char* text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || end == text) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

GameOptions GameOptions::Parse(int argc, char** argv, bool& ok) {
    GameOptions o;
    ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--dev") {
            o.developer = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--stage" && hasValue) {
            ok = ReadInt(argv[++i], o.stage);
        } else if (flag == "--frames" && hasValue) {
            ok = ReadInt(argv[++i], o.frames);
        } else if (flag == "--show" && hasValue) {
            o.show = argv[++i];
        } else if (flag == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else if (flag == "--gl" && hasValue) {
            const std::string api = argv[++i];
            ok = api == "es" || api == "core";
            o.glApi = api == "es" ? engine::GLApi::ES : engine::GLApi::Core;
        } else if (flag == "--size" && hasValue) {
            ok = std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) == 2 && o.width > 0 && o.height > 0;
        } else {
            ok = false;
        }
        if (!ok) engine::Debug::LogError("poolhall: bad command-line argument near \"" + flag + "\"");
    }
    return o;
}
