/*
 * Checks the generated GLSL as text and with an external compiler, without a GL context. One test
 * writes each shader variant to a file and runs glslangValidator on it; the other compares the two
 * dialects of one variant directly. Without the tool the first is skipped and the second still
 * runs.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/internal/ShaderSources.h"

namespace {

using engine::ShaderSources;

// The shell gives a nonzero status when the command is not found; the output is thrown away.
bool ValidatorInstalled() { return std::system("glslangValidator --version > /dev/null 2>&1") == 0; }

// Every variant, in both dialects, must compile with the reference compiler:
// the desktop runs the 3.30 core text, phones the ES 3.00 one.
TEST(ShaderSources, EveryVariantCompilesAsGlsl330AndGlslEs300) {
    if (!ValidatorInstalled()) GTEST_SKIP() << "glslangValidator is not installed (Debian package glslang-tools)";
    // Files stay here after the run, so the log named in a failure can be read; the next run
    // overwrites them.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "poolhall_shader_check";
    std::filesystem::create_directories(folder);
    for (bool gles : {false, true}) {
        // Specular without lit is left out. Three pairs times four below, two dialects and two
        // stages make 48 compiles.
        for (const auto& [lit, specular] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
            for (const auto& [blended, dithered] : {std::pair{false, false}, std::pair{true, false},
                                                    std::pair{false, true}, std::pair{true, true}}) {
                const ShaderSources::Variant variant{lit, blended, specular, dithered};
                const std::string name = std::string(gles ? "es" : "core") + (lit ? "_lit" : "_unlit") +
                                         (specular ? "_specular" : "") + (blended ? "_blended" : "_opaque") +
                                         (dithered ? "_dithered" : "");
                for (const auto& [stage, source] : {std::pair{"vert", ShaderSources::Vertex(variant, gles)},
                                                    std::pair{"frag", ShaderSources::Fragment(variant, gles)}}) {
                    // The validator tells the stage from the extension, .vert or .frag.
                    const std::filesystem::path file = folder / (name + "." + stage);
                    // The temporary stream closes at the end of this statement, so the text is on
                    // disk before the command reads it.
                    std::ofstream(file) << source;
                    const std::string command = "glslangValidator " + file.string() + " > " + file.string() + ".log 2>&1";
                    EXPECT_EQ(std::system(command.c_str()), 0) << file << " (see " << file.string() << ".log)";
                }
            }
        }
    }
}

TEST(ShaderSources, DialectsDifferOnlyInTheirHeader) {
    const ShaderSources::Variant variant{true, true};
    const std::string core = ShaderSources::Fragment(variant, false);
    const std::string es = ShaderSources::Fragment(variant, true);
    // rfind with position 0 matches only at the start of the text.
    EXPECT_EQ(core.rfind("#version 330 core\n", 0), 0u);
    EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;\n", 0), 0u);
    const std::string body = "#define LIT 1\n#define ALPHA_BLEND 1\n";
    // Compares everything from the defines on. If they were missing, find would return npos and
    // substr would throw, failing the test.
    EXPECT_EQ(core.substr(core.find(body)), es.substr(es.find(body)));
}

}  // namespace
