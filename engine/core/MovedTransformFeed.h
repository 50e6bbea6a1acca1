#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

// The transforms one consumer (a physics world, a render scene) has to look
// at again: each moved since the consumer last drained (placement,
// rotation, scale or parent), with the descendants that moved with it.
// A move costs a note; nothing is scanned, so objects that stay put cost
// nothing per frame however many there are. Only a transform that is
// watched or has children is noted, so placing new objects before anything
// watches them costs nothing either.
class MovedTransformFeed {
public:
    // Feeds alive at once; each transform keeps one slot per feed.
    static constexpr int kMaxFeeds = 4;

    MovedTransformFeed();
    ~MovedTransformFeed();
    MovedTransformFeed(const MovedTransformFeed&) = delete;
    MovedTransformFeed& operator=(const MovedTransformFeed&) = delete;

    // The consumer follows this transform's moves (for each Watch, an
    // Unwatch, before the transform dies).
    void Watch(Transform& transform);
    void Unwatch(Transform& transform);

    // Calls visit(transform) for every transform watched here whose world
    // placement may have changed since the last drain (some more than once),
    // then starts afresh. visit must not destroy transforms; a transform it
    // moves is noted for the next drain.
    template <class Visit>
    void Drain(Visit&& visit);
    size_t notedCount() const { return noted_.size(); }

    // Engine internals, called by Transform.
    static void Note(Transform& transform);
    static void Forget(Transform& transform);

private:
    // notedAt_ of a transform in the list being drained.
    static constexpr std::int32_t kDraining = -2;

    template <class Visit>
    void VisitWatched(Transform& root, Visit& visit) const;
    // A transform under a noted one is visited with it, so walks do not overlap.
    bool UnderANotedOne(const Transform& t) const;
    void TakeNoted(std::vector<Transform*>& into);
    void Settle(std::vector<Transform*>& drained);

    int slot_ = -1;  // none when more than kMaxFeeds exist
    std::vector<Transform*> noted_;  // null where a noted transform died
    std::vector<Transform*> draining_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class Visit>
void MovedTransformFeed::VisitWatched(Transform& root, Visit& visit) const {
    if (root.watchedBy_[slot_] > 0) visit(root);
    for (int i = 0; i < root.childCount(); ++i) VisitWatched(*root.GetChild(i), visit);
}

template <class Visit>
void MovedTransformFeed::Drain(Visit&& visit) {
    if (noted_.empty() || slot_ < 0) return;
    TakeNoted(draining_);
    for (Transform* t : draining_)
        if (t && !UnderANotedOne(*t)) VisitWatched(*t, visit);
    Settle(draining_);
}

}  // namespace engine
