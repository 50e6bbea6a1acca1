/*
 * Builds a Bullet triangle shape from a scaled copy of a mesh. BuildShape records the mesh version
 * it copied; SetSharedMesh compares that version to see whether a rebuild is needed, and
 * DescribeShape puts the current one in the key, so that a shape is shared only for the same mesh,
 * version and scale.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/geometry/Mesh.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/LazyTriangleMeshShape.h"
#include "engine/physics/internal/ShapeCache.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    const ColliderShape* built = body() ? body()->shape.get() : nullptr;
    // Setting the same unchanged mesh again skips the rebuild, while a new version, another mesh
    // or null goes on to ShapeChanged. This has to be worked out before the next line, which moves
    // from mesh and replaces sharedMesh_.
    const bool alreadyBuilt = mesh && mesh == sharedMesh_ && built && built->meshVersion == mesh->version();
    sharedMesh_ = std::move(mesh);
    if (!alreadyBuilt) ShapeChanged();
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(const glm::vec3& worldScale) const {
    if (!sharedMesh_ || sharedMesh_->triangleCount() == 0) return nullptr;
    auto result = std::make_unique<ColliderShape>();
    result->meshVersion = sharedMesh_->version();
    result->vertices.reserve(sharedMesh_->vertices().size() * 3);
    for (const glm::vec3& v : sharedMesh_->vertices()) {
        const glm::vec3 scaled = v * worldScale;
        result->vertices.insert(result->vertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    result->indices = sharedMesh_->triangles();

    // Bullet keeps the pointers set here and does not copy the data, so the vertices and indices
    // must stay in result, without being resized, for as long as the shape lives.
    btIndexedMesh part;
    part.m_numTriangles = sharedMesh_->triangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(result->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = sharedMesh_->vertexCount();
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(result->vertices.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    result->triangles = std::make_unique<btTriangleIndexVertexArray>();
    result->triangles->addIndexedMesh(part, PHY_INTEGER);
    result->shape = std::make_unique<LazyTriangleMeshShape>(result->triangles.get());
    return result;
}

bool MeshCollider::triangleTreeBuilt() const {
    const ColliderShape* built = body() ? body()->shape.get() : nullptr;
    const auto* lazy = built ? dynamic_cast<const LazyTriangleMeshShape*>(built->shape.get()) : nullptr;
    return lazy && lazy->treeBuilt();
}

bool MeshCollider::DescribeShape(const glm::vec3& worldScale, ShapeKey& key) const {
    if (!sharedMesh_) return false;
    key.kind = ShapeKey::Kind::Mesh;
    key.meshId = sharedMesh_->id();
    key.meshVersion = sharedMesh_->version();
    // The scale is already multiplied into the vertices, so two scales of one mesh need different
    // keys.
    key.values = {worldScale.x, worldScale.y, worldScale.z, 0.0f, 0.0f, 0.0f};
    return true;
}

}  // namespace engine
