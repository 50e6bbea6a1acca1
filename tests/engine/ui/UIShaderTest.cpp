/*
 * Writes the UI shaders' vertex and fragment text, in desktop and ES form, to a folder under the
 * temp directory and runs the external glslangValidator on it, expecting exit code 0. Where that
 * tool cannot be run, the test skips.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/internal/UIShaderSources.h"

namespace {

using engine::UIShaderSources;

bool ValidatorInstalled() { return std::system("glslangValidator --version > /dev/null 2>&1") == 0; }

// Desktops run the 3.30 core text, phones the ES 3.00 one: both must compile.
TEST(UIShaderSources, CompileAsGlsl330AndGlslEs300) {
    if (!ValidatorInstalled()) GTEST_SKIP() << "glslangValidator is not installed (Debian package glslang-tools)";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "poolhall_ui_shader_check";
    std::filesystem::create_directories(folder);
    for (bool gles : {false, true}) {
        for (const auto& [stage, source] :
             {std::pair{"vert", UIShaderSources::Vertex(gles)}, std::pair{"frag", UIShaderSources::Fragment(gles)}}) {
            // The validator tells the shader stage from the file extension, so the name has to end
            // in vert or frag, as in es.vert.
            const std::filesystem::path file = folder / (std::string(gles ? "es." : "core.") + stage);
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before the validator opens it.
            std::ofstream(file) << source;
            const std::string command = "glslangValidator " + file.string() + " > " + file.string() + ".log 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << file << " (see " << file.string() << ".log)";
        }
    }
}

}  // namespace
