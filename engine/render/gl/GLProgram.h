#pragma once

#include <memory>
#include <string>

#include <glad/gl.h>

namespace engine {

// A linked GL shader program and the locations of the built-in shaders'
// uniforms (-1 for those a variant does not have).
class GLProgram {
public:
    struct Uniforms {
        GLint viewProjection = -1;
        GLint textureTransform = -1;
        GLint mainTexture = -1;
        GLint color = -1;
        GLint emission = -1;
        GLint cameraPosition = -1;
        GLint fogColor = -1;
        GLint fogParams = -1;
        GLint specular = -1;
        GLint ambientSky = -1;
        GLint ambientGround = -1;
        GLint sunDirection = -1;
        GLint sunColor = -1;
        GLint lightGrid = -1;
        GLint lightData = -1;
        GLint lightGridOrigin = -1;
        GLint lightGridScale = -1;
        GLint lightGridSize = -1;
        GLint visibility = -1;
    };

    // None, with the compiler's or linker's log in error, when it fails.
    static std::unique_ptr<GLProgram> Build(const std::string& vertexSource, const std::string& fragmentSource,
                                            std::string& error);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    const Uniforms& uniforms() const { return uniforms_; }
    // For shaders other than the built-in ones.
    GLint UniformLocation(const char* name) const { return glGetUniformLocation(program_, name); }
    // Lets go of the program without GL calls: the context, and the program, are gone.
    void Abandon() { program_ = 0; }

private:
    explicit GLProgram(GLuint program);
    void FindUniforms();

    GLuint program_;
    Uniforms uniforms_;
};

}  // namespace engine
