/*
 * Turns the command line into a GameOptions or an error text, and writes the usage text. Parse
 * goes through the arguments from left to right, sets the plain flags itself and leaves the rest
 * to ParseValue, which stores a value only once it is good. The first fault ends the walk; faults
 * between options are looked for afterwards, when all are known. An option given twice keeps its
 * last value.
 */
#include "game/GameOptions.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include <fmt/format.h>

#include "engine/io/FileSystem.h"
#include "game/ShotDirector.h"

namespace {

// The whole of text as an int within [min, max]; nothing otherwise (also
// past the int range, which must not wrap round into it).
std::optional<int> ParseInt(const std::string& text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and reports a number past int through ec. For
    // "12x" it stops at the x, short of end, so that is refused too.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

std::string ScreenList() {
    std::string list;
    // Built from the director's own list, so the --show error and the usage text name the same
    // screens that it offers.
    for (const std::string& screen : ShotDirector::Screens()) list += (list.empty() ? "" : ", ") + screen;
    return list + fmt::format(" (each also as {}NAME, seen by a touch player)", ShotDirector::kTouchPrefix);
}

bool ParseSize(const std::string& text, GameOptions& o) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" as the
    // height, which ParseInt refuses.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto width = ParseInt(text.substr(0, x), 1, GameOptions::kMaxWindowSide);
    const auto height = ParseInt(text.substr(x + 1), 1, GameOptions::kMaxWindowSide);
    // Both sides are checked before either is stored, so a refused size leaves the options as they
    // were.
    if (!width || !height) return false;
    o.width = *width;
    o.height = *height;
    return true;
}

// The fault of one option with its value; empty when it is good.
std::string ParseValue(const std::string& flag, const std::string& value, GameOptions& o) {
    if (flag == "--stage") {
        const auto stage = ParseInt(value, 1, INT_MAX);
        if (!stage) return fmt::format("--stage expects a stage number from 1 to {}, got \"{}\"", INT_MAX, value);
        o.stage = *stage;
    } else if (flag == "--frames") {
        const auto frames = ParseInt(value, 0, INT_MAX);
        if (!frames) return fmt::format("--frames expects a number of frames, 0 or more, got \"{}\"", value);
        o.frames = *frames;
    } else if (flag == "--size") {
        if (!ParseSize(value, o))
            return fmt::format("--size expects WIDTHxHEIGHT, each from 1 to {}, got \"{}\"",
                               GameOptions::kMaxWindowSide, value);
    } else if (flag == "--show") {
        if (!ShotDirector::IsScreen(value))
            return fmt::format("--show expects one of {}, got \"{}\"", ScreenList(), value);
        o.show = value;
    } else if (flag == "--screenshot") {
        // The problem text completes the sentence begun by the path. Asking now reports a bad path
        // before any frame is run.
        if (const std::string problem = engine::FileSystem::FileWriteProblem(value); !problem.empty())
            return fmt::format("--screenshot \"{}\" {}", value, problem);
        o.screenshot = value;
    } else if (flag == "--gl") {
        if (value != "es" && value != "core") return fmt::format("--gl expects es or core, got \"{}\"", value);
        o.glApi = value == "es" ? engine::GLApi::ES : engine::GLApi::Core;
    } else {
        // Flags that TakesValue does not know also end here, with an empty value.
        return fmt::format("unknown option \"{}\"", flag);
    }
    return {};
}

bool TakesValue(const std::string& flag) {
    // Must name the same flags as the branches of ParseValue. One left out here would reach its
    // branch with an empty value, and its real value would be read as the next option.
    return flag == "--stage" || flag == "--frames" || flag == "--size" || flag == "--show" || flag == "--screenshot" ||
           flag == "--gl";
}

// Faults of the options together.
std::string CombinationFault(const GameOptions& o) {
    if (o.headless && !o.screenshot.empty()) return "--headless draws nothing, so no --screenshot can be taken";
    // A frame count of 0 sets no end to the run here, so --headless --frames 0 is refused without
    // --show, though ParseValue accepts the 0.
    if (o.headless && o.frames == 0 && o.show.empty())
        return "--headless needs --frames N or --show SCREEN: a run without a window cannot be closed";
    return {};
}

}  // namespace

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help") {
            o.help = true;
        } else if (flag == "--dev") {
            o.developer = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (TakesValue(flag) && i + 1 >= args.size()) {
            error = flag + " needs a value";
        } else {
            // The increment consumes the value, whatever it looks like: in "--stage --dev" the
            // second word is taken as the stage and refused as a number.
            error = ParseValue(flag, TakesValue(flag) ? args[++i] : std::string(), o);
        }
        // Plain flags leave error untouched, so the caller must pass it in empty.
        if (!error.empty()) return std::nullopt;
    }
    // Asking for help skips the combination check, but a faulty option beside --help has already
    // ended the parse above.
    error = o.help ? std::string() : CombinationFault(o);
    if (!error.empty()) return std::nullopt;
    return o;
}

std::string GameOptions::Usage() {
    // The two placeholders are filled in order: the screen list, then the largest window side.
    return fmt::format(
        "Usage: poolhall [options]\n"
        "Plays the game. A player starts it with no options; these are for developers\n"
        "and offscreen checks.\n"
        "\n"
        "Options:\n"
        "  --help             this text\n"
        "  --stage N          start in the game scene on stage N (1 or more)\n"
        "  --show SCREEN      drive the front end to a screen, let it settle, then quit:\n"
        "                     {}\n"
        "  --screenshot PATH  save the last frame as a PNG file at PATH (its folder must exist)\n"
        "  --frames N         run N frames of 1/60 s, then quit (0 or more)\n"
        "  --size WxH         window size in pixels, each side from 1 to {}\n"
        "  --dev              developer tools: the map picker button, the F3 debug line\n"
        "  --headless         no window and no drawing (with --frames or --show)\n"
        "  --gl es|core       ask for GLES 3.0 (as phones have) or GL 3.3 core first\n"
        "                     (default: the environment's POOLHALL_GL, else core)\n",
        ScreenList(), kMaxWindowSide);
}
