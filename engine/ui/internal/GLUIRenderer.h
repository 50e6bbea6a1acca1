#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glad/gl.h>
#include <glm/glm.hpp>

#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLTextureCache.h"

namespace engine {

class UIDrawList;

// Draws interface quads over the frame with alpha blending: each list from
// a vertex buffer of its own (one per canvas), one draw per batch, the glyph
// atlas bound beside each batch's texture. Needs the GL context current.
class GLUIRenderer {
public:
    // None, with the reason in error, when the shader cannot be built.
    static std::unique_ptr<GLUIRenderer> Create(std::string& error);
    ~GLUIRenderer();
    GLUIRenderer(const GLUIRenderer&) = delete;
    GLUIRenderer& operator=(const GLUIRenderer&) = delete;

    // Sets the state for drawing over a frame of this size.
    void Begin(const glm::ivec2& screenSize);
    // Draws a list from vertex buffer number slot; returns the draws made.
    int Draw(const UIDrawList& list, size_t slot);
    // Puts back the state the 3D passes expect.
    void End();
    void CollectUnused() { textures_.CollectUnused(); }
    // Forgets the GL objects without GL calls: the context is gone.
    void Abandon();

private:
    GLUIRenderer() = default;
    bool Build(std::string& error);
    void EnsureIndices(int quadCount);
    GLuint BufferFor(size_t slot);

    std::unique_ptr<GLProgram> program_;
    GLuint vertexArray_ = 0;
    GLuint indexBuffer_ = 0;
    std::vector<GLuint> vertexBuffers_;
    GLint screenSizeUniform_ = -1;
    int indexedQuads_ = 0;
    GLTextureCache textures_;
};

}  // namespace engine
