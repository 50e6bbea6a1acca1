/*
 * Uploads lists of interface quads and draws them batch by batch with OpenGL. A frame runs as
 * Begin, one Draw per list, then End: Draw relies on the program, vertex array and glyph atlas
 * that Begin bound. Vertex data goes to a buffer chosen by slot, while all lists share one index
 * buffer that grows with the largest list. Textures are looked up through a cache that the
 * renderer owns.
 */
#include "engine/ui/internal/GLUIRenderer.h"

#include <cstddef>
#include <cstring>

#include "engine/render/Texture2D.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/UIDrawList.h"
#include "engine/ui/internal/UIShaderSources.h"

namespace engine {
namespace {

constexpr GLint kTextureUnit = 0;
constexpr GLint kGlyphUnit = 1;

// The version string of a GLES context contains this text; a desktop one does not.
bool IsGLES() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::strstr(version, "OpenGL ES") != nullptr;
}

// With a buffer bound to GL_ARRAY_BUFFER, GL reads the pointer argument as a byte offset into that
// buffer.
void FloatAttribute(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<const void*>(offset));
}

// Points the vertex array at the bound vertex buffer.
void SetVertexLayout() {
    FloatAttribute(0, 2, offsetof(UIVertex, position));
    FloatAttribute(1, 2, offsetof(UIVertex, uv));
    FloatAttribute(2, 2, offsetof(UIVertex, local));
    FloatAttribute(3, 4, offsetof(UIVertex, shape));
    // Colour is stored as four bytes and normalized, so 255 reaches the shader as 1.0. The
    // locations 0 to 5 must agree with the vertex shader's inputs.
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                          reinterpret_cast<const void*>(offsetof(UIVertex, color)));
    FloatAttribute(5, 1, offsetof(UIVertex, mode));
}

}  // namespace

std::unique_ptr<GLUIRenderer> GLUIRenderer::Create(std::string& error) {
    std::unique_ptr<GLUIRenderer> renderer(new GLUIRenderer());
    if (!renderer->Build(error)) return nullptr;
    return renderer;
}

bool GLUIRenderer::Build(std::string& error) {
    const bool gles = IsGLES();
    program_ = GLProgram::Build(UIShaderSources::Vertex(gles), UIShaderSources::Fragment(gles), error);
    if (!program_) return false;
    // glUniform1i writes to the program in use, so this comes before the sampler units are set.
    program_->Use();
    screenSizeUniform_ = program_->UniformLocation("uScreenSize");
    glUniform1i(program_->UniformLocation("uTexture"), kTextureUnit);
    glUniform1i(program_->UniformLocation("uGlyphs"), kGlyphUnit);
    glUseProgram(0);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &indexBuffer_);
    return true;
}

GLUIRenderer::~GLUIRenderer() {
    // No program means that Build failed before it made any buffers, or that Abandon has run;
    // either way there is nothing to delete here.
    if (!program_) return;
    program_.reset();
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &indexBuffer_);
    if (!vertexBuffers_.empty()) glDeleteBuffers(static_cast<GLsizei>(vertexBuffers_.size()), vertexBuffers_.data());
}

void GLUIRenderer::Abandon() {
    if (program_) program_->Abandon();
    // An empty program_ also makes the destructor return early, so it issues no deletes for names
    // of the lost context.
    program_.reset();
    vertexBuffers_.clear();
    textures_.Abandon();
}

void GLUIRenderer::Begin(const glm::ivec2& screenSize) {
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    glUniform2f(screenSizeUniform_, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glBindVertexArray(vertexArray_);
    // The atlas keeps its own unit, so Draw can change the batch texture on the other unit without
    // binding it again.
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(GlyphAtlas::Shared().texture()));
}

// Needs indexBuffer_ bound to GL_ELEMENT_ARRAY_BUFFER. Growth at least doubles to keep rebuilds
// rare: with 100 quads indexed, a request for 120 builds 200.
void GLUIRenderer::EnsureIndices(int quadCount) {
    if (quadCount <= indexedQuads_) return;
    indexedQuads_ = std::max(quadCount, indexedQuads_ * 2);
    std::vector<GLuint> indices;
    indices.reserve(static_cast<size_t>(indexedQuads_) * 6);
    // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6, 6, 7, 4.
    for (GLuint quad = 0; quad < static_cast<GLuint>(indexedQuads_); ++quad)
        for (GLuint corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

// Fills the gap up to slot as well: asking for slot 2 first creates three buffers.
GLuint GLUIRenderer::BufferFor(size_t slot) {
    while (vertexBuffers_.size() <= slot) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        vertexBuffers_.push_back(buffer);
    }
    return vertexBuffers_[slot];
}

int GLUIRenderer::Draw(const UIDrawList& list, size_t slot) {
    if (list.quadCount() == 0) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, BufferFor(slot));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UIVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the layout has to
    // be set again after each slot's buffer is bound.
    SetVertexLayout();
    // The element buffer binding belongs to the vertex array bound in Begin. It must be in place
    // before EnsureIndices uploads and before the draws read it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    EnsureIndices(list.quadCount());
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    for (const UIBatch& batch : list.batches()) {
        // A batch without a texture samples plain white, so one shader serves both kinds.
        glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture ? batch.texture : Texture2D::White()));
        // The last argument is a byte offset into the index buffer: a batch starting at quad 10
        // begins at 10 * 6 * 4 = 240.
        glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(batch.firstQuad) * 6 * sizeof(GLuint)));
    }
    return static_cast<int>(list.batches().size());
}

void GLUIRenderer::End() {
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
