/*
 * Turns a draw list into GL calls and owns the GL objects this takes. For each view DrawView
 * clears, uploads the lights and the streamed matrices, then walks the commands in order, choosing
 * a program variant from shader, material and lighting and changing state only where it differs
 * from the command before. Programs, meshes, textures and instance buffers are made on first use
 * and kept. The window is borrowed: Shutdown must run while its context is still current, and
 * after it the window pointer is null.
 */
#include "engine/render/internal/GLRenderBackend.h"

#include <cstdlib>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/geometry/Mesh.h"
#include "engine/io/FileSystem.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GLErrorCheck.h"
#include "engine/render/internal/CameraView.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/RenderBatch.h"
#include "engine/render/internal/ShaderSources.h"

namespace engine {
namespace {

constexpr GLint kMainTextureUnit = 0;
constexpr GLint kLightGridUnit = 1;
constexpr GLint kLightDataUnit = 2;
constexpr GLuint64 kFrameWaitNanoseconds = 10ull * 1000 * 1000 * 1000;  // a lost GPU must not hang the run

// A highlight whose peak adds less than this share of a light's radiance
// changes no pixel of an 8-bit frame by more than a step.
constexpr float kFaintestHighlight = 1.0f / 64.0f;

// A smoother surface has a tighter, brighter highlight: its power, and its
// peak normalised so that the light it reflects stays about the same.
glm::vec2 SpecularOf(float smoothness) {
    // Smoothness 0 gives power 2 and peak 0; 0.5 gives power 64 and peak 0.25 * 66 / 8, about
    // 2.06; 1 gives power 2048 and peak 256.25.
    const float power = std::exp2(1.0f + 10.0f * smoothness);
    return {power, smoothness * smoothness * (power + 2.0f) * 0.125f};
}

// The highlight is dropped when too faint to see: smoothness 0.1 peaks at 0.01 * 6 / 8 = 0.0075,
// under 1/64, so it uses the cheaper program, while 0.15 peaks at about 0.022 and keeps it.
ShaderSources::Variant VariantOf(const Material& material, const FrameLighting& lighting) {
    const Shader& shader = *material.shader();
    const bool lit = shader.isLit() && lighting.shaded;
    return {lit, shader.isAlphaBlended(), lit && SpecularOf(material.smoothness()).y >= kFaintestHighlight,
            material.visibility() < 1.0f};
}

// One bit for each switch, so that the result indexes the program arrays: lit with highlights is 2
// + 4 = 6, and all four switches give 15, the last of the 16 slots. A further switch needs those
// arrays doubled.
size_t VariantIndex(const ShaderSources::Variant& variant) {
    return (variant.lit ? 2u : 0u) + (variant.alphaBlended ? 1u : 0u) + (variant.specular ? 4u : 0u) +
           (variant.dithered ? 8u : 0u);
}

// Negative channels are raised to zero first, because pow of a negative base with a fractional
// exponent is undefined.
glm::vec3 Linear(const glm::vec3& srgb) { return glm::pow(glm::max(srgb, glm::vec3(0.0f)), glm::vec3(2.2f)); }

// Exact and order-dependent: the same lights in another order count as changed, which costs a
// rebuild but draws correctly.
bool SameLights(const std::vector<PointLightData>& a, const std::vector<PointLightData>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].range != b[i].range || a[i].color != b[i].color) return false;
    return true;
}

// Debug builds check regardless of the settings; in release builds either the setting or the
// environment variable, set to exactly 1, turns checking on.
bool ChecksGLErrors(const WindowSettings& settings) {
#ifndef NDEBUG
    return true;
#else
    const char* asked = std::getenv("POOLHALL_GL_CHECK");
    return settings.checkGLErrors || (asked && std::string(asked) == "1");
#endif
}

// Only level 0 of these textures is filled, and GL's default minifying filter wants mipmaps,
// without which a texture is incomplete. Integer textures also can't be filtered linearly.
void SetNearestClamped(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

std::unique_ptr<GLRenderBackend> GLRenderBackend::Open(SdlWindow& window, const WindowSettings& settings) {
    std::unique_ptr<GLRenderBackend> backend(new GLRenderBackend(window, settings.finishEachFrame));
    // Checking starts before Start so that the set-up calls are covered too; the constructor
    // itself makes no GL calls.
    if (ChecksGLErrors(settings)) GLErrorCheck::Start(backend->isGLES(), settings.onGLError);
    backend->Start();
    return backend;
}

GLRenderBackend::GLRenderBackend(SdlWindow& window, bool finishEachFrame)
    : window_(&window), finishEachFrame_(finishEachFrame) {}

GLRenderBackend::~GLRenderBackend() { Shutdown(); }

void GLRenderBackend::Start() {
    GLErrorCheck::Pass pass("set-up");
    Debug::Log(std::string("RenderSystem: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    glGenBuffers(1, &streamBuffer_);
    glGenTextures(1, &lightGridTexture_);
    glGenTextures(1, &lightDataTexture_);
    SetNearestClamped(lightGridTexture_);
    SetNearestClamped(lightDataTexture_);
    // lightsUploaded_ is still false, so even this empty list is uploaded and both light textures
    // have storage from the beginning.
    UploadLights({});
}

bool GLRenderBackend::isGLES() const { return window_ && window_->isGLES(); }

// After Shutdown this answers 1 by 1 rather than touching the window.
glm::ivec2 GLRenderBackend::drawableSize() const { return window_ ? window_->drawableSize() : glm::ivec2(1); }

void GLRenderBackend::BeginFrame() {
    const glm::ivec2 size = drawableSize();
    glViewport(0, 0, size.x, size.y);
}

void GLRenderBackend::ClearFrame(const glm::vec4& color) {
    GLErrorCheck::Pass pass("clear");
    // glClear obeys the scissor box and the write masks, so whatever earlier drawing left there is
    // undone first. It ignores the viewport: the whole target is cleared, even for a smaller view.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Commands are drawn in list order, which this method doesn't change; blended surfaces depend on
// it, since they write no depth. Clear flags other than SolidColor and Depth leave the earlier
// picture and depth in place.
void GLRenderBackend::DrawView(const CameraView& view, const DrawList& list, const FrameLighting& lighting) {
    GLErrorCheck::Pass pass("scene");
    glViewport(0, 0, view.size.x, view.size.y);
    if (view.clearFlags == CameraClearFlags::SolidColor) {
        ClearFrame(view.background);
    } else if (view.clearFlags == CameraClearFlags::Depth) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Front faces wind clockwise in the left-handed world, and the
    // projection does not mirror.
    glFrontFace(GL_CW);
    // Must precede the uniforms, which read the origin, cell size and cell count that building the
    // grid sets. Unchanged lights return early without binding anything, hence the separate bind
    // that follows.
    UploadLights(lighting.pointLights);
    BindLightTextures();
    UploadStream(list);

    const GLProgram* current = nullptr;
    const Material* currentMaterial = nullptr;
    // Uniform values stay with their program, so each variant needs the view's values once per
    // call, however often the loop returns to it. The array is local because the next view has
    // other values.
    std::array<bool, kProgramVariants> hasFrameUniforms{};
    for (const DrawCommand& command : list.commands) {
        const Material& material = *command.batch->material();
        const Shader& shader = *material.shader();
        const ShaderSources::Variant variant = VariantOf(material, lighting);
        GLProgram* program = ProgramFor(shader, variant);
        // A variant that could not be built loses its draws, and the rest of the view goes on.
        if (!program) continue;
        if (program != current) {
            program->Use();
            current = program;
            // Material uniforms belong to a program too, so after a switch even the same material
            // must be set again.
            currentMaterial = nullptr;
            if (!hasFrameUniforms[VariantIndex(variant)]) {
                SetFrameUniforms(*program, view, lighting);
                hasFrameUniforms[VariantIndex(variant)] = true;
            }
        }
        if (&material != currentMaterial) {
            SetMaterial(*program, material);
            SetBlending(shader.isAlphaBlended());
            currentMaterial = &material;
        }
        Draw(command, streamBuffer_);
    }
    // With no vertex array bound, later element buffer bindings can't alter a mesh's own. Ending
    // the blending also turns depth writes back on.
    glBindVertexArray(0);
    SetBlending(false);
}

void GLRenderBackend::DrawGizmos(const CameraView& view, const std::vector<GizmoCommand>& commands) {
    GLErrorCheck::Pass pass("gizmo");
    // Made on first use, so a run without gizmos pays nothing. The window is needed here, so this
    // can't follow Shutdown.
    if (!gizmos_) gizmos_ = std::make_unique<GLGizmoRenderer>(window_->isGLES());
    gizmos_->Draw(view, commands);
}

// Programs are cached by variant, not by shader: two shaders with the same switches share one. A
// failure is remembered, so it is logged once, under the name of the shader that first asked, and
// later calls return null without compiling again.
GLProgram* GLRenderBackend::ProgramFor(const Shader& shader, const ShaderSources::Variant& variant) {
    const size_t index = VariantIndex(variant);
    if (programs_[index] || programFailed_[index]) return programs_[index].get();
    std::string error;
    programs_[index] = GLProgram::Build(ShaderSources::Vertex(variant, window_->isGLES()),
                                        ShaderSources::Fragment(variant, window_->isGLES()), error);
    if (!programs_[index]) {
        programFailed_[index] = true;
        Debug::LogError("Shader '" + shader.name() + "' could not be built: " + error);
    }
    return programs_[index].get();
}

void GLRenderBackend::SetFrameUniforms(const GLProgram& program, const CameraView& view,
                                       const FrameLighting& lighting) const {
    const GLProgram::Uniforms& u = program.uniforms();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.position));
    glUniform1i(u.mainTexture, kMainTextureUnit);
    glUniform1i(u.lightGrid, kLightGridUnit);
    glUniform1i(u.lightData, kLightDataUnit);
    glUniform3fv(u.fogColor, 1, glm::value_ptr(lighting.fogColor));
    // The third value is the reciprocal of the fog's depth: from 10 to 60 it is 1/50 = 0.02. The
    // floor of 0.001 keeps an end at or before the start from dividing by zero or turning the
    // sign.
    glUniform3f(u.fogParams, lighting.fog ? 1.0f : 0.0f, lighting.fogStart,
                1.0f / std::max(lighting.fogEnd - lighting.fogStart, 1e-3f));
    glUniform3fv(u.ambientSky, 1, glm::value_ptr(lighting.ambientSky));
    glUniform3fv(u.ambientGround, 1, glm::value_ptr(lighting.ambientGround));
    glUniform3fv(u.sunDirection, 1, glm::value_ptr(lighting.sunDirection));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(lighting.sunColor));
    glUniform3fv(u.lightGridOrigin, 1, glm::value_ptr(lightGrid_.origin()));
    // Cells per unit of length: a cell 4 wide gives 0.25.
    glUniform3fv(u.lightGridScale, 1, glm::value_ptr(1.0f / lightGrid_.cellSize()));
    glUniform3iv(u.lightGridSize, 1, glm::value_ptr(lightGrid_.size()));
}

void GLRenderBackend::SetMaterial(const GLProgram& program, const Material& material) {
    const GLProgram::Uniforms& u = program.uniforms();
    // Colour channels are made linear for shading; alpha is a coverage, not a colour, and passes
    // unchanged.
    const glm::vec3 color = Linear(glm::vec3(material.color()));
    glUniform4f(u.color, color.x, color.y, color.z, material.color().w);
    glUniform3fv(u.emission, 1, glm::value_ptr(Linear(material.emissionColor())));
    const glm::vec2 specular = SpecularOf(material.smoothness());
    glUniform2f(u.specular, specular.x, specular.y);
    // GL gives the location -1 for a uniform the program doesn't use.
    if (u.visibility >= 0) glUniform1f(u.visibility, material.visibility());
    glUniform4f(u.textureTransform, material.mainTextureScale().x, material.mainTextureScale().y,
                material.mainTextureOffset().x, material.mainTextureOffset().y);
    // The unit is selected before the texture lookup and bind, so that neither disturbs the light
    // textures on their units. A material without a texture gets the white one, or the previous
    // material's would remain bound.
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(material.mainTexture() ? material.mainTexture() : Texture2D::White()));
    if (material.doubleSided())
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void GLRenderBackend::SetBlending(bool alphaBlended) const {
    if (alphaBlended) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: half-transparent over opaque gives
        // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against depth but don't write it, so one can't hide
        // another drawn after it.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// The matrices are sent again only when the batch's version differs from the uploaded one, so a
// batch that stands still costs no upload. The buffer lasts until ReleaseBatch or Shutdown.
GLuint GLRenderBackend::InstancesOf(const RenderBatch& batch) {
    InstanceBuffer& instances = instanceBuffers_[batch.id()];
    if (!instances.buffer) glGenBuffers(1, &instances.buffer);
    if (instances.version != batch.version()) {
        glBindBuffer(GL_ARRAY_BUFFER, instances.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.matrices().size() * sizeof(glm::mat4)),
                     batch.matrices().data(), GL_DYNAMIC_DRAW);
        instances.version = batch.version();
    }
    return instances.buffer;
}

void GLRenderBackend::Draw(const DrawCommand& command, GLuint streamBuffer) {
    // Fetched before the vertex array is bound below, because an upload in there ends by unbinding
    // it.
    const GLMeshCache::GpuMesh& mesh = meshes_.Get(command.batch->mesh());
    if (mesh.indexCount == 0) return;
    const GLuint instances = command.fromStream ? streamBuffer : InstancesOf(*command.batch);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Neither GL 3.3 nor GLES 3.0 has a base instance for draws, so the pointers are moved
    // instead. With first = 3 the matrices start at byte 3 * 64 = 192, and the columns at 192,
    // 208, 224 and 240.
    const size_t first = static_cast<size_t>(command.first) * sizeof(glm::mat4);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(GLMeshCache::kFirstInstanceAttribute + column, 4, GL_FLOAT, GL_FALSE,
                              sizeof(glm::mat4), reinterpret_cast<const void*>(first + column * sizeof(glm::vec4)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr, command.count);
}

// Replaces the whole buffer, so it must run before the commands that draw from the stream. Draws
// already issued for an earlier view still see their own matrices, as GL keeps commands in order.
void GLRenderBackend::UploadStream(const DrawList& list) {
    if (list.stream.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.stream.size() * sizeof(glm::mat4)),
                 list.stream.data(), GL_STREAM_DRAW);
}

void GLRenderBackend::UploadLights(const std::vector<PointLightData>& lights) {
    if (lightsUploaded_ && SameLights(lights, uploadedLights_)) return;
    uploadedLights_ = lights;
    lightsUploaded_ = true;
    lightGrid_.Build(lights);
    glActiveTexture(GL_TEXTURE0 + kLightGridUnit);
    glBindTexture(GL_TEXTURE_2D, lightGridTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Two texels a cell; the slices of height one above the other.
    const glm::ivec3 cells = lightGrid_.size();
    // An unsigned integer format hands the shader the stored numbers as they are, not scaled to
    // 0..1. A grid of 10 by 3 by 6 cells makes a texture 20 wide and 6 * 3 = 18 high.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16UI, cells.x * 2, cells.z * cells.y, 0, GL_RGBA_INTEGER,
                 GL_UNSIGNED_SHORT, lightGrid_.cells().data());
    // At least one column, so that the texture has storage even without lights.
    const size_t count = std::max<size_t>(lightGrid_.lights().size(), 1);
    std::vector<glm::vec4> texels(count * 2, glm::vec4(0.0f, -1e6f, 0.0f, 1.0f));
    for (size_t i = 0; i < lightGrid_.lights().size(); ++i) {
        const PointLightData& light = lightGrid_.lights()[i];
        // The first row holds position and inverse squared range, the second the colour, at the
        // same column. A range of 4 is stored as 1/16 = 0.0625.
        texels[i] = glm::vec4(light.position, 1.0f / (light.range * light.range));
        texels[count + i] = glm::vec4(light.color, 0.0f);
    }
    glActiveTexture(GL_TEXTURE0 + kLightDataUnit);
    glBindTexture(GL_TEXTURE_2D, lightDataTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, static_cast<GLsizei>(count), 2, 0, GL_RGBA, GL_FLOAT, texels.data());
    // Unit 0 is made active again, the one the main texture uses.
    glActiveTexture(GL_TEXTURE0);
}

void GLRenderBackend::BindLightTextures() const {
    glActiveTexture(GL_TEXTURE0 + kLightGridUnit);
    glBindTexture(GL_TEXTURE_2D, lightGridTexture_);
    glActiveTexture(GL_TEXTURE0 + kLightDataUnit);
    glBindTexture(GL_TEXTURE_2D, lightDataTexture_);
    glActiveTexture(GL_TEXTURE0);
}

// Reads the frame as drawn so far, so it belongs before Present: a swap leaves the back buffer's
// contents undefined. The error text is set only when false is returned.
bool GLRenderBackend::CapturePng(const std::string& path, std::string& error) {
    GLErrorCheck::Pass pass("capture");
    const glm::ivec2 size = drawableSize();
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<unsigned char> pixels(row * static_cast<size_t>(size.y));
    // Rows are packed without padding, matching the row size computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one; PNG's the top one.
    std::vector<unsigned char> image(pixels.size());
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&image[static_cast<size_t>(y) * row], &pixels[static_cast<size_t>(size.y - 1 - y) * row], row);
    // Blending leaves alpha values in the frame that would make parts of the picture see-through,
    // so every pixel is made opaque.
    for (size_t i = 3; i < image.size(); i += 4) image[i] = 255;
    // Encoded in memory and written like a document, so that a failed write
    // never leaves half a picture in place of the old one.
    std::string png;
    // The encoder may deliver its output in several pieces, so each is appended.
    const auto append = [](void* context, void* data, int bytes) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(bytes));
    };
    if (stbi_write_png_to_func(append, &png, size.x, size.y, 4, image.data(), static_cast<int>(row)) == 0) {
        error = "could not encode " + path;
        return false;
    }
    if (!FileSystem::WriteAllBytes(path, png.data(), png.size())) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

void GLRenderBackend::Present() {
    if (!window_) return;
    GLErrorCheck::Pass pass("present");
    window_->Swap();
    if (finishEachFrame_) WaitForLastFrame();
}

// The frame before this one is finished: one frame drawing while the next
// is built, no more.
void GLRenderBackend::WaitForLastFrame() {
    // The new fence marks the end of this frame, but the wait is for the previous one: the third
    // Present waits for the second frame. The first has nothing to wait for.
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (lastFrame_) {
        // The flush bit makes sure the fence reaches the GPU, or the wait might not end. After ten
        // seconds the run goes on whether or not the frame was finished.
        glClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNanoseconds);
        glDeleteSync(lastFrame_);
    }
    lastFrame_ = drawn;
}

void GLRenderBackend::WaitForGpu() {
    if (window_) glFinish();
}

void GLRenderBackend::ReleaseBatch(std::uint64_t batchId) {
    auto it = instanceBuffers_.find(batchId);
    // A batch drawn only from the stream has no buffer here, and after Shutdown the map is empty;
    // both return without a GL call.
    if (it == instanceBuffers_.end()) return;
    GLErrorCheck::Pass pass("clean-up");
    glDeleteBuffers(1, &it->second.buffer);
    instanceBuffers_.erase(it);
}

void GLRenderBackend::CollectUnused() {
    GLErrorCheck::Pass pass("clean-up");
    meshes_.CollectUnused();
    textures_.CollectUnused();
}

// May be called more than once: the destructor calls it again and finds no window. The inner scope
// ends the pass before error checking stops.
void GLRenderBackend::Shutdown() {
    if (!window_) return;
    {
        GLErrorCheck::Pass pass("shutdown");
        ReleaseAll();
    }
    GLErrorCheck::Stop();
    window_ = nullptr;
}

// Everything is freed here, while the context is current, instead of in the member destructors,
// which may run after the window has closed.
void GLRenderBackend::ReleaseAll() {
    for (auto& program : programs_) program.reset();
    gizmos_.reset();
    meshes_.Clear();
    textures_.Clear();
    for (auto& [id, instances] : instanceBuffers_) glDeleteBuffers(1, &instances.buffer);
    instanceBuffers_.clear();
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteTextures(1, &lightGridTexture_);
    glDeleteTextures(1, &lightDataTexture_);
    if (lastFrame_) glDeleteSync(lastFrame_);
    lastFrame_ = nullptr;
}

}  // namespace engine
