#pragma once

#include <memory>
#include <vector>

#include <glad/gl.h>

#include "engine/render/Gizmos.h"
#include "engine/render/gl/GLProgram.h"

namespace engine {

struct CameraView;

// Draws the recorded gizmo shapes over a camera's view: flat-coloured,
// alpha-blended, depth-tested against the scene without writing depth.
class GLGizmoRenderer {
public:
    explicit GLGizmoRenderer(bool gles) : gles_(gles) {}
    ~GLGizmoRenderer();
    GLGizmoRenderer(const GLGizmoRenderer&) = delete;
    GLGizmoRenderer& operator=(const GLGizmoRenderer&) = delete;

    void Draw(const CameraView& view, const std::vector<GizmoCommand>& commands);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
    };

    bool Ready();
    static void AddSolidCube(std::vector<Vertex>& triangles, const GizmoCommand& command);
    static void AddWireCube(std::vector<Vertex>& lines, const GizmoCommand& command);

    bool gles_;
    bool failed_ = false;
    std::unique_ptr<GLProgram> program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace engine
