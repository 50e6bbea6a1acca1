/*
 * Turns a pair of shader sources into a linked GL program, or into an error text when a stage
 * fails. Build compiles both stages, links them and looks up the uniform locations once, so that
 * drawing code reads stored numbers instead of asking the driver by name. GL calls are made
 * throughout, in the destructor too, so the context has to be current.
 */
#include "engine/render/gl/GLProgram.h"

#include <vector>

namespace engine {
namespace {

// The reported length counts the closing zero and is 0 when there is no log. The buffer therefore
// holds at least one zero character, and an empty log comes back as an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log has to be read before the shader is deleted. The error text is written on failure
    // only, so a success leaves the caller's string as it was.
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<GLProgram> GLProgram::Build(const std::string& vertexSource, const std::string& fragmentSource,
                                            std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        // The vertex stage did compile, so it would leak if only the failed fragment stage were
        // cleaned up.
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program,
    // so both outcomes of the link are covered.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    std::unique_ptr<GLProgram> built(new GLProgram(program));
    built->FindUniforms();
    return built;
}

GLProgram::GLProgram(GLuint program) : program_(program) {}

GLProgram::~GLProgram() {
    // The name is 0 after Abandon, and then no GL call is made.
    if (program_) glDeleteProgram(program_);
}

void GLProgram::FindUniforms() {
    auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
    uniforms_.viewProjection = at("uViewProjection");
    uniforms_.textureTransform = at("uTextureTransform");
    uniforms_.mainTexture = at("uMainTexture");
    uniforms_.color = at("uColor");
    uniforms_.emission = at("uEmission");
    uniforms_.cameraPosition = at("uCameraPosition");
    uniforms_.fogColor = at("uFogColor");
    uniforms_.fogParams = at("uFogParams");
    uniforms_.specular = at("uSpecular");
    uniforms_.ambientSky = at("uAmbientSky");
    uniforms_.ambientGround = at("uAmbientGround");
    uniforms_.sunDirection = at("uSunDirection");
    uniforms_.sunColor = at("uSunColor");
    uniforms_.lightGrid = at("uLightGrid");
    uniforms_.lightData = at("uLightData");
    uniforms_.lightGridOrigin = at("uLightGridOrigin");
    uniforms_.lightGridScale = at("uLightGridScale");
    uniforms_.lightGridSize = at("uLightGridSize");
    uniforms_.visibility = at("uVisibility");
}

}  // namespace engine
