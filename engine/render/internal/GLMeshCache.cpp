/*
 * Keeps a GL copy of each mesh it is asked for, keyed by the mesh's id. Get compares versions and
 * sends a new or changed mesh through Upload, which interleaves the vertices, records their layout
 * in the vertex array and picks an index width. The copies watch their meshes through weak
 * pointers, so CollectUnused can free those whose mesh has gone. Every call that creates or
 * deletes GL objects needs the context current.
 */
#include "engine/render/internal/GLMeshCache.h"

#include <vector>

#include "engine/geometry/Mesh.h"

namespace engine {
namespace {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

// Vertex colours are sRGB like every colour the game sets; shading is linear.
glm::vec4 LinearColor(const glm::vec4& c) { return glm::vec4(glm::pow(glm::vec3(c), glm::vec3(2.2f)), c.w); }

// Absent normals are computed, absent UVs become zero and absent colours white. An array that is
// present must have an entry for each vertex, because all are read with the same index.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    const std::vector<glm::vec3> normals =
        mesh.normals().empty() ? Mesh::SmoothNormals(mesh.vertices(), mesh.triangles()) : mesh.normals();
    std::vector<Vertex> vertices(mesh.vertices().size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.vertices()[i];
        vertices[i].normal = normals[i];
        vertices[i].uv = mesh.uv().empty() ? glm::vec2(0.0f) : mesh.uv()[i];
        vertices[i].color = mesh.colors().empty() ? glm::vec4(1.0f) : LinearColor(mesh.colors()[i]);
    }
    return vertices;
}

template <class Index>
void UploadIndices(const std::vector<int>& triangles) {
    std::vector<Index> indices(triangles.begin(), triangles.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(Index)), indices.data(),
                 GL_STATIC_DRAW);
}

// Attribute pointers capture the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the
// vertex array and the vertex buffer must both be bound first.
void DescribeVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [stride](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, color));
    // A divisor of 1 advances these columns once per instance instead of once per vertex. Their
    // pointers are left for the draw to set, as the matrices live in another buffer.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(GLMeshCache::kFirstInstanceAttribute + column);
        glVertexAttribDivisor(GLMeshCache::kFirstInstanceAttribute + column, 1);
    }
}

}  // namespace

GLMeshCache::~GLMeshCache() { Clear(); }

// The reference stays good while other meshes are added, since unordered_map doesn't move its
// elements, but not after CollectUnused or Clear removes the entry.
const GLMeshCache::GpuMesh& GLMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = meshes_[mesh->id()];
    if (gpu.version != mesh->version()) {
        if (!gpu.vertexArray) {
            glGenVertexArrays(1, &gpu.vertexArray);
            glGenBuffers(1, &gpu.vertexBuffer);
            glGenBuffers(1, &gpu.indexBuffer);
        }
        gpu.mesh = mesh;
        Upload(*mesh, gpu);
    }
    return gpu;
}

void GLMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const std::vector<Vertex> vertices = Interleave(mesh);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    DescribeVertexLayout();
    // The element buffer binding is stored in the vertex array, so this must happen while that is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    // 65536 vertices have indices 0 to 65535, which just fit 16 bits; one vertex more needs 32.
    const bool small = mesh.vertexCount() <= 65536;
    if (small)
        UploadIndices<GLushort>(mesh.triangles());
    else
        UploadIndices<GLuint>(mesh.triangles());
    glBindVertexArray(0);
    gpu.indexType = small ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    gpu.indexCount = static_cast<GLsizei>(mesh.triangles().size());
    gpu.version = mesh.version();
}

void GLMeshCache::Release(const GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

void GLMeshCache::CollectUnused() {
    std::erase_if(meshes_, [](auto& entry) {
        if (!entry.second.mesh.expired()) return false;
        Release(entry.second);
        return true;
    });
}

void GLMeshCache::Clear() {
    for (auto& [id, gpu] : meshes_) Release(gpu);
    meshes_.clear();
}

}  // namespace engine
