#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Support/ContextParity.h"
#include "Support/ToolLauncher.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    int exitCode = -1;
    std::string out;
    ScreenPicture picture;
};

// The scripted offscreen runs of the game and the viewer (as the screenshot
// tool makes them) on each kind of context.
class ScreenshotContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("screenshot_context_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Tests run in the build folder, where the programs are built.
    Shot Run(const std::string& gl, const std::string& program, const std::string& args) const {
        const fs::path png = dir / (gl + ".png");
        const fs::path out = dir / (gl + ".txt");
        const std::string command = "SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=null POOLHALL_GL=" + gl + " " +
                                    ToolLauncher() + fs::absolute(program).string() + " " + args +
                                    " --screenshot " + png.string() + " >" + out.string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str(), LoadScreenPicture(png)};
    }

    fs::path dir;
};

// The front end's screens are the same on every run; the stages' slides
// and floats take random colours and places.
TEST_F(ScreenshotContextTest, TheGamesFrontEndIsTheSameOnGLES) {
    for (const char* screen : {"title", "select"}) {
        const std::string args = std::string("--show ") + screen;
        const Shot core = Run("core", "game/poolhall", args);
        const Shot es = Run("es", "game/poolhall", args);
        ASSERT_EQ(core.exitCode, 0) << core.out;
        ASSERT_EQ(es.exitCode, 0) << es.out;
        if (core.picture.width == 0) GTEST_SKIP() << "no GL context could be made: " << core.out;
        EXPECT_EQ(core.out.find("OpenGL ES"), std::string::npos) << "GLES where core was asked: " << core.out;
        EXPECT_NE(es.out.find("OpenGL ES 3.0"), std::string::npos) << es.out;
        ExpectSamePicture(core.picture, es.picture, screen);
    }
}

// The viewer prints what its last frame drew.
TEST_F(ScreenshotContextTest, AStageInTheViewerDrawsAsMuchOnGLES) {
    const Shot core = Run("core", "editor/viewer", "--stage 2");
    const Shot es = Run("es", "editor/viewer", "--stage 2");
    ASSERT_EQ(core.exitCode, 0) << core.out;
    ASSERT_EQ(es.exitCode, 0) << es.out;
    if (core.picture.width == 0) GTEST_SKIP() << "no GL context could be made: " << core.out;
    EXPECT_EQ(es.picture.width, core.picture.width);
    const auto counts = [](const std::string& out) {
        const size_t at = out.rfind("draw calls");
        return at == std::string::npos ? std::string("no counts printed") : out.substr(at);
    };
    EXPECT_NE(counts(core.out), "no counts printed") << core.out;
    EXPECT_EQ(counts(core.out), counts(es.out));
}

}  // namespace
