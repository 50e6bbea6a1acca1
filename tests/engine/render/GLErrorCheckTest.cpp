/*
 * Makes one wrong GL call inside a pass or between passes and checks the message that GLErrorCheck
 * hands to its handler. SetUp installs a handler that collects messages in reports, and TearDown
 * stops the checks. The tests run once for each method, and the wording they expect depends on how
 * the method notices the error.
 */
#include <string>
#include <vector>

#include <glad/gl.h>
#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "Support/OffscreenRender.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/gl/GLErrorCheck.h"

namespace {

using engine::Debug;
using engine::GLErrorCheck;

// The checks themselves, on the offscreen context: a deliberate bad call
// (GL_POLYGON_MODE is no capability) inside and outside a pass.
class GLErrorCheckTest : public ::testing::TestWithParam<GLErrorCheck::Method> {
protected:
    void SetUp() override {
        render = InitOffscreenRender(64, 64, "error check");
        ASSERT_NE(render, nullptr);
        if (render->isHeadless()) GTEST_SKIP() << "no GL context could be made";
        // In place of the test helper's handler, which fails the test.
        GLErrorCheck::Start(render->isGLES(), [this](const std::string& message) { reports.push_back(message); },
                            GetParam());
    }
    void TearDown() override { GLErrorCheck::Stop(); }

    static void BadCall() { glEnable(GL_POLYGON_MODE); }

    engine::Engine eng;
    engine::RenderSystem* render = nullptr;
    std::vector<std::string> reports;
    LogCapture capturedLog;
};

TEST_P(GLErrorCheckTest, AnErrorIsReportedOnceWithItsPassAndNoneWithout) {
    {
        GLErrorCheck::Pass pass("test");
        glClear(GL_COLOR_BUFFER_BIT);
    }
    eng.Step(1.0f / 60.0f);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(reports.empty()) << reports.front();

    {
        GLErrorCheck::Pass pass("test");
        BadCall();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("in the test pass"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("GL_INVALID_ENUM"), std::string::npos) << reports[0];
    if (GetParam() == GLErrorCheck::Method::Best && GLAD_GL_KHR_debug) {
        EXPECT_NE(reports[0].find("glEnable"), std::string::npos) << "the driver names the call: " << reports[0];
    }
    EXPECT_TRUE(Debug::Contains(reports[0], engine::LogLevel::Error));

    // Nothing is left over for the next pass.
    eng.Step(1.0f / 60.0f);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_P(GLErrorCheckTest, AnErrorBetweenPassesIsCaughtByTheNextOne) {
    BadCall();
    eng.Step(1.0f / 60.0f);
    ASSERT_EQ(reports.size(), 1u);
    // Debug output reports the call when it is made, before a pass has begun. glGetError only
    // finds the error flag at a later check, so the blame falls on the next frame's clear pass.
    if (GetParam() == GLErrorCheck::Method::Best && GLAD_GL_KHR_debug)
        EXPECT_NE(reports[0].find("between passes"), std::string::npos) << reports[0];
    else
        EXPECT_NE(reports[0].find("in the clear pass"), std::string::npos) << reports[0];
}

INSTANTIATE_TEST_SUITE_P(Methods, GLErrorCheckTest,
                         ::testing::Values(GLErrorCheck::Method::Best, GLErrorCheck::Method::GetErrorOnly),
                         [](const auto& info) {
                             // These become part of the test names, where GoogleTest accepts only
                             // letters, digits and underscores.
                             return info.param == GLErrorCheck::Method::Best ? "DebugOutput" : "GetErrorOnly";
                         });

TEST(GLErrorCheckOff, ChecksNothingAndPassesAreFree) {
    // Holds after the tests above too, because their TearDown stops the checks.
    EXPECT_FALSE(GLErrorCheck::running());
    GLErrorCheck::Pass pass("idle");  // no context: must make no GL call
}

}  // namespace
