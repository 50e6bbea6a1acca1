#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct CameraView;
struct DrawList;
struct FrameLighting;
struct GizmoCommand;

// Where frames go: a GL window, or nowhere (headless). The render system
// builds each camera's draw list and hands it here; the window it draws
// into is the render system's.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual bool isHeadless() const = 0;
    virtual bool isGLES() const { return false; }

    virtual void BeginFrame() {}
    // Fills the frame when no camera draws.
    virtual void ClearFrame(const glm::vec4& color) {}
    virtual void DrawView(const CameraView& view, const DrawList& list, const FrameLighting& lighting) {}
    // Over the view just drawn: the gizmo shapes of this frame.
    virtual void DrawGizmos(const CameraView& view, const std::vector<GizmoCommand>& commands) {}
    // The frame drawn so far as a PNG file; false, with the reason, when not possible.
    virtual bool CapturePng(const std::string& path, std::string& error) = 0;
    virtual void Present() {}
    // Returns once the GPU has finished everything submitted so far.
    virtual void WaitForGpu() {}

    // A batch is gone: its instance data on the GPU can go too.
    virtual void ReleaseBatch(std::uint64_t batchId) {}
    // Frees GPU copies of meshes and textures nobody holds any more.
    virtual void CollectUnused() {}
    virtual void Shutdown() {}
};

}  // namespace engine
