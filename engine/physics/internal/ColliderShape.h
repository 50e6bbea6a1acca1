#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btTransform.h>

namespace engine {

// The collision shape a collider builds for its current settings and world
// scale (the scale is baked into the dimensions), with the offset from the
// object's origin to the shape's own frame.
struct ColliderShape {
    btTransform offset = btTransform::getIdentity();
    // Storage a triangle mesh shape points into; empty for the other shapes.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::uint64_t meshVersion = 0;  // of the mesh the triangles came from
    // Declared last so it goes first: it may point into the storage above.
    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace engine
