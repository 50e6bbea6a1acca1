/*
 * Turns command-line arguments into a ViewerOptions, or into one message saying what is wrong.
 * Parse walks the arguments and hands each flag that takes a value to ParseValue, which converts,
 * checks and stores it. The error string steers the flow: empty means go on, and the first fault
 * ends the loop. Rules between options are checked last, once all of them are known, and a failed
 * parse returns no half-filled options.
 */
#include "editor/viewer/ViewerOptions.h"

#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/io/FileSystem.h"

namespace {

// The whole of text as a number within [min, max]; nothing otherwise (also
// past the type's range, which must not wrap round into it).
template <class T>
std::optional<T> ParseNumber(std::string_view text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" is caught by ptr != end.
    // The range test is negated as a whole because NaN fails both comparisons and would pass a
    // plain "value < min || value > max".
    if (text.empty() || ec != std::errc() || ptr != end || !(value >= min && value <= max)) return std::nullopt;
    return value;
}

// Three finite numbers separated by commas.
bool ParsePoint(const std::string& text, float (&out)[3]) {
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The last number takes all the remaining text, so in "1,2,3,4" it is "3,4", which
        // ParseNumber refuses.
        const size_t comma = i < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return false;
        const auto value = ParseNumber<float>(std::string_view(text).substr(start, comma - start), -1e6f, 1e6f);
        if (!value) return false;
        // Stored as each number is read: a fault in the third leaves the first two changed, which
        // does no harm as Parse then drops the options.
        out[i] = *value;
        start = comma + 1;
    }
    return true;
}

// Keep this list in step with ParseValue. A flag missing here is reported as unknown, and one
// listed here without a branch there would be accepted and ignored.
bool TakesValue(const std::string& flag) {
    for (const char* known : {"--stage", "--map", "--file", "--screenshot", "--frames", "--width", "--height",
                              "--eye", "--look", "--pool-view", "--ride", "--ride-seconds"})
        if (flag == known) return true;
    return false;
}

// The fault of one option with its value; empty when it is good.
std::string ParseValue(const std::string& flag, const std::string& value, ViewerOptions& o) {
    // Writes out only on success, so a refused value leaves the default in place; the result is
    // the message, empty when good.
    const auto whole = [&](int& out, int min, int max, const char* what) {
        const auto number = ParseNumber<int>(value, min, max);
        if (number) out = *number;
        return number ? std::string() : fmt::format("{} expects {}, got \"{}\"", flag, what, value);
    };
    if (flag == "--stage") return whole(o.stage, 1, INT_MAX, "a stage number from 1 to 2147483647");
    if (flag == "--frames") return whole(o.frames, 0, INT_MAX, "a number of frames, 0 or more");
    if (flag == "--width") return whole(o.width, 1, ViewerOptions::kMaxWindowSide, "a width from 1 to 16384");
    if (flag == "--height") return whole(o.height, 1, ViewerOptions::kMaxWindowSide, "a height from 1 to 16384");
    if (flag == "--pool-view") return whole(o.poolView, 0, INT_MAX, "a large pool number, 0 or more");
    if (flag == "--ride") return whole(o.ride, 0, INT_MAX, "a slide number, 0 or more");
    if (flag == "--ride-seconds") {
        const auto seconds = ParseNumber<float>(value, 0.0f, 3600.0f);
        if (seconds) o.rideSeconds = *seconds;
        return seconds ? std::string() : fmt::format("--ride-seconds expects seconds from 0 to 3600, got \"{}\"", value);
    }
    if (flag == "--eye" || flag == "--look") {
        if (!ParsePoint(value, flag == "--eye" ? o.eye : o.look))
            return fmt::format("{} expects X,Y,Z (three numbers within \u00b11000000), got \"{}\"", flag, value);
        (flag == "--eye" ? o.hasEye : o.hasLook) = true;
        return {};
    }
    if (flag == "--map" || flag == "--file") {
        // An empty name must be refused here, since CombinationFault reads an empty map or file as
        // "not given".
        if (value.empty()) return flag + " needs a name";
        (flag == "--map" ? o.map : o.file) = value;
        return {};
    }
    if (flag == "--screenshot") {
        // Asked while parsing, so a path that cannot be written ends the run before a map is
        // loaded or a window opened.
        if (const std::string problem = engine::FileSystem::FileWriteProblem(value); !problem.empty())
            return fmt::format("--screenshot \"{}\" {}", value, problem);
        o.screenshot = value;
    }
    return {};
}

std::string CombinationFault(const ViewerOptions& o) {
    // Each test adds 0 or 1: "--stage 3 --map a" gives 2 and is refused, as is 0. Stage 0 stands
    // for "not given", which is why ParseValue accepts stages from 1.
    const int sources = (o.stage > 0) + !o.map.empty() + !o.file.empty();
    if (sources != 1) return "give exactly one of --stage, --map and --file";
    if (o.hasEye != o.hasLook) return "--eye and --look go together";
    return {};
}

}  // namespace

// Also printed after a parse error. The limits quoted here repeat those in ParseValue, so change
// both together.
std::string ViewerOptions::Usage() {
    return "Usage: viewer --stage N | --map NAME | --file PATH [options]\n"
           "Builds a stage or map and flies a camera through it.\n"
           "\n"
           "Options:\n"
           "  --help             this text\n"
           "  --stage N          the shipped stage N (1 or more)\n"
           "  --map NAME         the map NAME of the resource folder Maps\n"
           "  --file PATH        the map document at PATH\n"
           "  --screenshot PATH  render offscreen, save a PNG at PATH (its folder must exist), exit\n"
           "  --frames N         frames to run before the screenshot, or at all (0 or more)\n"
           "  --width W          window width in pixels, 1 to 16384\n"
           "  --height H         window height in pixels, 1 to 16384\n"
           "  --eye X,Y,Z        place the camera here ...\n"
           "  --look X,Y,Z       ... looking at this point (both or neither)\n"
           "  --walk             the player walks the map instead of the free-fly camera\n"
           "  --pool-view K      look at large pool K and its slides (from 0)\n"
           "  --ride K           the player rides slide K (from 0); with --ride-seconds S, S seconds in\n"
           "                     (exit code 3 when the map has no such pool or slide)\n";
}

std::optional<ViewerOptions> ViewerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ViewerOptions o;
    // The caller must pass error in empty, or the loop is skipped and nothing is returned. A value
    // is taken as it stands, even if it looks like a flag: "--map --walk" asks for a map called
    // "--walk". When an option is repeated, the last value wins.
    for (size_t i = 0; i < args.size() && error.empty(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help")
            o.help = true;
        else if (flag == "--walk")
            o.walk = true;
        else if (!TakesValue(flag))
            error = fmt::format("unknown option \"{}\"", flag);
        else if (i + 1 >= args.size())
            error = flag + " needs a value";
        else
            error = ParseValue(flag, args[++i], o);
    }
    // Help needs no map, so "--help" alone passes; a malformed option before or after it still
    // fails.
    if (error.empty() && !o.help) error = CombinationFault(o);
    // Slide 0 is a valid choice, so -1 marks "no ride". Riding needs the player, whom main spawns
    // only when walk is set.
    if (o.ride >= 0) o.walk = true;
    if (!error.empty()) return std::nullopt;
    return o;
}
