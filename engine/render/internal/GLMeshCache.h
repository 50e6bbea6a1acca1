#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glad/gl.h>

namespace engine {

class Mesh;

// The GPU copies of meshes: one vertex array each, with the vertex and index
// buffers, made on first use and refreshed when the mesh's version changes.
// Attributes 0-3 are position, normal, UV and colour; 4-7 are the columns of
// the per-instance model matrix, whose buffer each draw binds.
class GLMeshCache {
public:
    static constexpr GLuint kFirstInstanceAttribute = 4;

    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        GLenum indexType = GL_UNSIGNED_SHORT;
        std::uint64_t version = 0;
        std::weak_ptr<Mesh> mesh;
    };

    GLMeshCache() = default;
    ~GLMeshCache();
    GLMeshCache(const GLMeshCache&) = delete;
    GLMeshCache& operator=(const GLMeshCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void CollectUnused();
    void Clear();

private:
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Release(const GpuMesh& gpu);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
};

}  // namespace engine
