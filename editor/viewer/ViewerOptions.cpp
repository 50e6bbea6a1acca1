#include "editor/viewer/ViewerOptions.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool ToInt(const char* text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0') return false;
    out = static_cast<int>(value);
    return true;
}

bool ToFloat(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0';
}

bool ToPoint(const char* text, float (&out)[3]) {
    return std::sscanf(text, "%f,%f,%f", &out[0], &out[1], &out[2]) == 3;
}

}  // namespace

const char* ViewerOptions::Usage() {
    return "usage: viewer --stage N | --map NAME | --file PATH [--screenshot PATH] [--frames N] [--width W] "
           "[--height H] [--eye X,Y,Z --look X,Y,Z] [--walk] [--pool-view K] [--ride K [--ride-seconds S]]\n"
           "  --pool-view K: looks at large pool K and its slides; --ride K: the player rides slide K\n"
           "  (both count from 0; exit code 3 when the map has no such pool or slide)\n";
}

ViewerOptions ViewerOptions::Parse(int argc, char** argv, bool& ok) {
    ViewerOptions o;
    ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        const std::string flag = argv[i];
        if (flag == "--walk") {
            o.walk = true;
            continue;
        }
        if (i + 1 >= argc) {
            ok = false;
            break;
        }
        const char* value = argv[++i];
        if (flag == "--stage") ok = ToInt(value, o.stage) && o.stage > 0;
        else if (flag == "--map") o.map = value;
        else if (flag == "--file") o.file = value;
        else if (flag == "--screenshot") o.screenshot = value;
        else if (flag == "--eye") ok = o.hasEye = ToPoint(value, o.eye);
        else if (flag == "--look") ok = ToPoint(value, o.look);
        else if (flag == "--frames") ok = ToInt(value, o.frames) && o.frames >= 0;
        else if (flag == "--width") ok = ToInt(value, o.width) && o.width > 0;
        else if (flag == "--height") ok = ToInt(value, o.height) && o.height > 0;
        else if (flag == "--pool-view") ok = ToInt(value, o.poolView) && o.poolView >= 0;
        else if (flag == "--ride") ok = ToInt(value, o.ride) && o.ride >= 0;
        else if (flag == "--ride-seconds") ok = ToFloat(value, o.rideSeconds) && o.rideSeconds >= 0.0f;
        else ok = false;
    }
    const int sources = (o.stage > 0) + !o.map.empty() + !o.file.empty();
    if (sources != 1) ok = false;
    if (o.ride >= 0) o.walk = true;
    if (!ok) std::fputs(Usage(), stderr);
    return o;
}
