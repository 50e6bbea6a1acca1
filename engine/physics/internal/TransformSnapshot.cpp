/*
 * Records the chain from a transform up to its root and later compares it link by link, so a
 * changed parent or local value anywhere along it shows as a mismatch.
 */
#include "engine/physics/internal/TransformSnapshot.h"

#include "engine/core/Transform.h"

namespace engine {

bool TransformSnapshot::Link::Matches(const Transform* t) const {
    return transform == t && position == t->localPosition() && rotation == t->localRotation() &&
           scale == t->localScale();
}

bool TransformSnapshot::Matches(const Transform* transform) const {
    std::uint32_t i = 0;
    for (const Transform* t = transform; t; t = t->parent(), ++i) {
        // The chain is now longer than the captured one; stopping here also keeps the index within
        // the stored links.
        if (i == count_) return false;
        const Link& link = i < kInline ? near_[i] : far_[i - kInline];
        if (!link.Matches(t)) return false;
    }
    // A chain that has lost its upper parents ends early and fails here.
    return i == count_;
}

void TransformSnapshot::Capture(const Transform* transform) {
    count_ = 0;
    far_.clear();
    for (const Transform* t = transform; t; t = t->parent(), ++count_) {
        const Link link{t, t->localPosition(), t->localRotation(), t->localScale()};
        if (count_ < kInline)
            near_[count_] = link;
        else
            far_.push_back(link);
    }
}

}  // namespace engine
