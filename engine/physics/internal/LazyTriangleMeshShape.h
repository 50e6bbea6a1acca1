#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>

namespace engine {

// A triangle mesh whose search tree is built the first time anything asks
// for its triangles (a sweep, a ray, a contact test). Until then it is only
// its box: a hall's slide tubes go into the world in one frame, while most
// are first touched much later, if ever. The box and every query answer are
// those of the built tree: the triangles are handed out by that tree.
ATTRIBUTE_ALIGNED16(class) LazyTriangleMeshShape final : public btConcaveShape {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    // The triangles must outlive the shape.
    explicit LazyTriangleMeshShape(btStridingMeshInterface* triangles);

    bool treeBuilt() const { return tree_ != nullptr; }
    const btBvhTriangleMeshShape& Tree() const;

    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override;
    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;
    // The world scale is baked into the vertices.
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return unitScale_; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setValue(0, 0, 0); }
    const char* getName() const override { return "LazyTriangleMesh"; }

private:
    btStridingMeshInterface* triangles_;
    btVector3 localMin_;
    btVector3 localMax_;
    btVector3 unitScale_{1, 1, 1};
    mutable std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace engine
