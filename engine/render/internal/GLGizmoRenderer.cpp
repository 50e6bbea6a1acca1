/*
 * Draws cubes and lines as coloured vertices, all in one buffer that is refilled on each draw. The
 * shader and GL objects are made at the first draw that has commands. Draw expands the commands
 * into triangle and line vertices, then issues one call for each kind, triangles first.
 */
#include "engine/render/internal/GLGizmoRenderer.h"

#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/internal/CameraView.h"

namespace engine {
namespace {

const char* const kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kFragmentBody = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// The version directive has to come first in a shader, so this is put before the body. ES fragment
// shaders have no default float precision and need one declared.
std::string Header(bool gles) { return gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n"; }

// The eight corners of a unit cube around the origin, bit 0 = x, 1 = y, 2 = z.
glm::vec3 Corner(const GizmoCommand& command, int bits) {
    // Bits 5 (binary 101) give the signs +, -, +, so the corner lies at a + (0.5, -0.5, 0.5) * b:
    // a is the centre and b the full size.
    const glm::vec3 sign((bits & 1) ? 0.5f : -0.5f, (bits & 2) ? 0.5f : -0.5f, (bits & 4) ? 0.5f : -0.5f);
    return command.a + sign * command.b;
}

}  // namespace

GLGizmoRenderer::~GLGizmoRenderer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool GLGizmoRenderer::Ready() {
    // A failed build is remembered, so it is logged once and not tried again on every frame.
    if (program_ || failed_) return program_ != nullptr;
    std::string error;
    program_ = GLProgram::Build(Header(gles_) + kVertexBody, Header(gles_) + kFragmentBody, error);
    if (!program_) {
        failed_ = true;
        Debug::LogError("Gizmo shader could not be built: " + error);
        return false;
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    // The vertex array records the attribute layout and the buffer it reads from, so Draw only has
    // to bind it again.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void GLGizmoRenderer::AddSolidCube(std::vector<Vertex>& triangles, const GizmoCommand& command) {
    // Each face as two triangles; faces are drawn from both sides.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& face : kFaces) {
        // Splits the face along the diagonal from its first to its third corner, which needs the
        // corners listed around the edge. A cube makes 36 vertices.
        for (int corner : {face[0], face[1], face[2], face[0], face[2], face[3]})
            triangles.push_back({Corner(command, corner), command.color});
    }
}

void GLGizmoRenderer::AddWireCube(std::vector<Vertex>& lines, const GizmoCommand& command) {
    // The twelve edges join corners that differ in one bit.
    for (int from = 0; from < 8; ++from) {
        for (int bit : {1, 2, 4}) {
            // Going only from a clear bit to a set one gives each edge once, 24 vertices in all.
            if (from & bit) continue;
            lines.push_back({Corner(command, from), command.color});
            lines.push_back({Corner(command, from | bit), command.color});
        }
    }
}

void GLGizmoRenderer::Draw(const CameraView& view, const std::vector<GizmoCommand>& commands) {
    if (commands.empty() || !Ready()) return;
    std::vector<Vertex> vertices;
    std::vector<Vertex> lines;
    for (const GizmoCommand& command : commands) {
        switch (command.shape) {
            case GizmoCommand::Shape::SolidCube: AddSolidCube(vertices, command); break;
            case GizmoCommand::Shape::WireCube: AddWireCube(lines, command); break;
            case GizmoCommand::Shape::Line:
                lines.push_back({command.a, command.color});
                lines.push_back({command.b, command.color});
                break;
        }
    }
    // Taken before the lines are appended, this is also where they start. A solid and a wire cube
    // give triangles at 0 to 35 and lines from 36, 24 of them.
    const GLsizei triangleVertices = static_cast<GLsizei>(vertices.size());
    vertices.insert(vertices.end(), lines.begin(), lines.end());

    program_->Use();
    glUniformMatrix4fv(program_->uniforms().viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Gizmos are hidden by nearer scene depth but write none, so they do not hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, triangleVertices);
    glDrawArrays(GL_LINES, triangleVertices, static_cast<GLsizei>(lines.size()));
    glDisable(GL_BLEND);
    // With depth writes left off, a later depth clear would do nothing. Depth testing stays on and
    // culling off after this.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
