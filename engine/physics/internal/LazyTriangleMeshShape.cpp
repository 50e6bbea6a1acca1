#include "engine/physics/internal/LazyTriangleMeshShape.h"

#include <LinearMath/btAabbUtil2.h>

namespace engine {

LazyTriangleMeshShape::LazyTriangleMeshShape(btStridingMeshInterface* triangles) : triangles_(triangles) {
    // A concave type Bullet gives no special path (its custom concave type
    // doubles as the signed distance field's).
    m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    // One pass for the box the tree would find in six; handing it over
    // spares the tree those passes too.
    triangles_->calculateAabbBruteForce(localMin_, localMax_);
    triangles_->setPremadeAabb(localMin_, localMax_);
}

const btBvhTriangleMeshShape& LazyTriangleMeshShape::Tree() const {
    if (!tree_) {
        tree_ = std::make_unique<btBvhTriangleMeshShape>(triangles_, true);
        tree_->setMargin(getMargin());
    }
    return *tree_;
}

void LazyTriangleMeshShape::getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const {
    btTransformAabb(localMin_, localMax_, getMargin(), t, aabbMin, aabbMax);
}

void LazyTriangleMeshShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                                const btVector3& aabbMax) const {
    Tree().processAllTriangles(callback, aabbMin, aabbMax);
}

}  // namespace engine
