/*
 * Declares the GL implementation of the render backend. Open is the way in, as the constructor is
 * private and leaves the GL set-up to Start. The private methods serve DrawView: they upload the
 * lights and matrices, choose the program and set the state for each command. The caches between
 * them span frames and are compared by version or content, so unchanged data isn't sent again.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/WindowSettings.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLTextureCache.h"
#include "engine/render/internal/FrameLighting.h"
#include "engine/render/internal/GLGizmoRenderer.h"
#include "engine/render/internal/GLMeshCache.h"
#include "engine/render/internal/LightGrid.h"
#include "engine/render/internal/RenderBackend.h"
#include "engine/render/internal/ShaderSources.h"

namespace engine {

class Material;
class RenderBatch;
class SdlWindow;
class Shader;
struct DrawCommand;

// Draws into an SDL window with GL 3.3 core or GLES 3.0: instanced draws
// with per-instance model matrices, per-pixel lighting from a light grid,
// alpha blending for the transparent pass.
class GLRenderBackend final : public RenderBackend {
public:
    // Into the window, whose context is current, until Shutdown.
    static std::unique_ptr<GLRenderBackend> Open(SdlWindow& window, const WindowSettings& settings);
    ~GLRenderBackend() override;

    bool isHeadless() const override { return false; }
    bool isGLES() const override;
    void BeginFrame() override;
    void ClearFrame(const glm::vec4& color) override;
    void DrawView(const CameraView& view, const DrawList& list, const FrameLighting& lighting) override;
    void DrawGizmos(const CameraView& view, const std::vector<GizmoCommand>& commands) override;
    bool CapturePng(const std::string& path, std::string& error) override;
    void Present() override;
    void WaitForGpu() override;
    void ReleaseBatch(std::uint64_t batchId) override;
    void CollectUnused() override;
    void Shutdown() override;

private:
    // A batch's matrices on the GPU, with the batch version they were copied from.
    struct InstanceBuffer {
        GLuint buffer = 0;
        std::uint64_t version = 0;
    };

    GLRenderBackend(SdlWindow& window, bool finishEachFrame);
    void Start();
    glm::ivec2 drawableSize() const;
    void ReleaseAll();
    void WaitForLastFrame();
    GLProgram* ProgramFor(const Shader& shader, const ShaderSources::Variant& variant);
    void SetFrameUniforms(const GLProgram& program, const CameraView& view, const FrameLighting& lighting) const;
    void SetMaterial(const GLProgram& program, const Material& material);
    void SetBlending(bool alphaBlended) const;
    GLuint InstancesOf(const RenderBatch& batch);
    void Draw(const DrawCommand& command, GLuint streamBuffer);
    void UploadStream(const DrawList& list);
    void UploadLights(const std::vector<PointLightData>& lights);
    void BindLightTextures() const;

    // Borrowed, so the window must outlive the backend or at least its Shutdown.
    SdlWindow* window_;  // none once shut down
    bool finishEachFrame_;
    // The fence of the frame last presented; null until the first Present that waits, and
    // throughout if finishEachFrame_ is false.
    GLsync lastFrame_ = nullptr;
    std::unique_ptr<GLGizmoRenderer> gizmos_;
    // Lit or not, blended or not, highlights or not, dithered or not.
    static constexpr size_t kProgramVariants = 16;
    // Indexed by VariantIndex. An empty slot means not yet asked for, or failed if the flag in the
    // next array is set.
    std::array<std::unique_ptr<GLProgram>, kProgramVariants> programs_;
    std::array<bool, kProgramVariants> programFailed_{};
    GLMeshCache meshes_;
    GLTextureCache textures_;
    // Keyed by batch id. Nothing here notices a batch's end, so ReleaseBatch must be called for
    // it.
    std::unordered_map<std::uint64_t, InstanceBuffer> instanceBuffers_;
    // Shared by all streamed commands and refilled for each view that has any.
    GLuint streamBuffer_ = 0;
    GLuint lightGridTexture_ = 0;
    GLuint lightDataTexture_ = 0;
    LightGrid lightGrid_;
    // The list last sent, kept to compare with the next. The flag below tells an empty list that
    // was sent from none sent yet.
    std::vector<PointLightData> uploadedLights_;
    bool lightsUploaded_ = false;
};

}  // namespace engine
