/*
 * Gathers the leaves of new proxies during a batch and joins them to Bullet's dynamic tree in one
 * go. createProxy does the base's bookkeeping but puts the leaf in collected_; EndBatch builds a
 * tree by median splits and either replaces the old one or hangs both under a new root. Until then
 * the collected leaves cannot be reached from the tree, so a query would miss them.
 */
#include "engine/physics/internal/BatchBroadphase.h"

#include <algorithm>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace engine {
namespace {

// Nodes are allocated as the tree's own are, so that it can free them.
btDbvtNode* NewNode(btDbvtNode* parent) {
    auto* node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
    node->parent = parent;
    // A null childs[1] marks a leaf; childs[0] shares its storage with data, so a leaf's data is
    // set after this.
    node->childs[0] = node->childs[1] = nullptr;
    return node;
}

int Depth(const btDbvtNode* node) {
    if (!node) return 0;
    if (node->isleaf()) return 1;
    return 1 + std::max(Depth(node->childs[0]), Depth(node->childs[1]));
}

}  // namespace

btBroadphaseProxy* BatchBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
    // Without deferred collision the base looks for overlapping pairs on insertion, which needs
    // the leaf in the tree at once.
    if (!batching_ || !m_deferedcollide)
        return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                             collisionFilterMask, dispatcher);
    // What the base does, less the insertion into the tree.
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->stage = m_stageCurrent;
    proxy->m_uniqueId = ++m_gid;
    btDbvtNode* leaf = NewNode(nullptr);
    leaf->volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    leaf->data = proxy;
    proxy->leaf = leaf;
    btDbvtProxy*& stageRoot = m_stageRoots[m_stageCurrent];
    proxy->links[0] = nullptr;
    proxy->links[1] = stageRoot;
    if (stageRoot) stageRoot->links[0] = proxy;
    stageRoot = proxy;
    collected_.push_back({leaf->volume.Center(), leaf});
    return proxy;
}

void BatchBroadphase::EndBatch() {
    batching_ = false;
    if (collected_.empty()) return;
    btDbvt& tree = m_sets[0];
    // The tree's own insert is bypassed, so its leaves are counted by hand.
    tree.m_leaves += static_cast<int>(collected_.size());
    // The count already includes the new leaves: 100 new and 100 old give 100 >= 200 / 2 and
    // rebuild everything, while 100 new and 300 old only join two trees.
    if (tree.m_root && collected_.size() >= static_cast<size_t>(tree.m_leaves) / 2) {
        TakeLeaves(tree.m_root, collected_);
        tree.m_root = nullptr;
    }
    btDbvtNode* built = BuildTree(collected_.begin(), collected_.end(), nullptr);
    collected_.clear();
    if (!tree.m_root) {
        tree.m_root = built;
        return;
    }
    btDbvtNode* root = NewNode(nullptr);
    Merge(tree.m_root->volume, built->volume, root->volume);
    root->childs[0] = tree.m_root;
    root->childs[1] = built;
    tree.m_root->parent = built->parent = root;
    tree.m_root = root;
}

void BatchBroadphase::TakeLeaves(btDbvtNode* node, Leaves& into) {
    if (node->isleaf()) {
        into.push_back({node->volume.Center(), node});
        return;
    }
    TakeLeaves(node->childs[0], into);
    TakeLeaves(node->childs[1], into);
    // Only inner nodes are freed, once both children are read; the leaves live on, as their
    // proxies point to them.
    btAlignedFree(node);
}

btDbvtNode* BatchBroadphase::BuildTree(Leaves::iterator begin, Leaves::iterator end, btDbvtNode* parent) {
    if (end - begin == 1) {
        begin->node->parent = parent;
        return begin->node;
    }
    btVector3 lo = begin->centre, hi = lo;
    for (auto it = begin + 1; it != end; ++it) {
        lo.setMin(it->centre);
        hi.setMax(it->centre);
    }
    const int axis = (hi - lo).maxAxis();
    // At least two leaves get here, so neither half is empty and the recursion ends; five split
    // into two and three.
    const auto middle = begin + (end - begin) / 2;
    std::nth_element(begin, middle, end, [axis](const Leaf& a, const Leaf& b) { return a.centre[axis] < b.centre[axis]; });
    btDbvtNode* node = NewNode(parent);
    node->childs[0] = BuildTree(begin, middle, node);
    node->childs[1] = BuildTree(middle, end, node);
    Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
    return node;
}

int BatchBroadphase::depth() const { return Depth(m_sets[0].m_root); }

}  // namespace engine
