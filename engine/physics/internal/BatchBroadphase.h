#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Bullet's dynamic tree broadphase, which can also take many objects at
// once. Inserted one by one in the order a level is built (row by row), a
// tree of thousands of boxes grows a hundred levels deep: each insertion
// walks it (about 2 us a box) and every query afterwards pays for the depth
// (four to five times a balanced tree's cost). Between BeginBatch and
// EndBatch new objects are only collected; EndBatch builds a balanced tree
// over them by splitting at the median of the longest axis, and, when they
// are at least as many as those already in the tree, over all of them.
// Nothing may query the broadphase during a batch.
class BatchBroadphase final : public btDbvtBroadphase {
public:
    BatchBroadphase() = default;
    ~BatchBroadphase() override = default;

    void BeginBatch() { batching_ = true; }
    void EndBatch();

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;

    // The number of levels of the tree, for tests and benchmarks.
    int depth() const;

private:
    // A leaf with its centre beside it, so the median splits sort in cache.
    struct Leaf {
        btVector3 centre;
        btDbvtNode* node;
    };
    using Leaves = std::vector<Leaf>;

    static btDbvtNode* BuildTree(Leaves::iterator begin, Leaves::iterator end, btDbvtNode* parent);
    static void TakeLeaves(btDbvtNode* node, Leaves& into);

    bool batching_ = false;
    Leaves collected_;
};

}  // namespace engine
