/*
 * Records moved transforms for up to four feeds, each with a slot in a shared table and in every
 * transform's arrays. Note adds a transform to each live feed; a drain takes that list with
 * TakeNoted, walks the subtrees and ends with Settle. notedAt_ is -1 when not noted, an index into
 * noted_ from 0 up, and kDraining during a drain.
 */
#include "engine/core/MovedTransformFeed.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<MovedTransformFeed*, MovedTransformFeed::kMaxFeeds> feeds{};
}

MovedTransformFeed::MovedTransformFeed() {
    static_assert(std::tuple_size_v<decltype(Transform::notedAt_)> == kMaxFeeds);
    for (int s = 0; s < kMaxFeeds; ++s) {
        if (feeds[s]) continue;
        feeds[s] = this;
        slot_ = s;
        return;
    }
    Debug::LogError("Too many consumers follow moving transforms; one will miss moves");
}

MovedTransformFeed::~MovedTransformFeed() {
    if (slot_ < 0) return;
    // Clears the marks, so that a later feed given this slot does not read old indices as its own.
    for (Transform* t : noted_)
        if (t) t->notedAt_[slot_] = -1;
    feeds[slot_] = nullptr;
}

void MovedTransformFeed::Watch(Transform& t) {
    if (slot_ < 0) return;
    ++t.watchedBy_[slot_];
    ++t.watchers_;
}

void MovedTransformFeed::Unwatch(Transform& t) {
    if (slot_ < 0) return;
    --t.watchedBy_[slot_];
    --t.watchers_;
}

void MovedTransformFeed::TakeNoted(std::vector<Transform*>& into) {
    // The swap reuses the buffer of the last drain. The negative mark set below lets Note record a
    // transform again if visit moves it.
    into.swap(noted_);
    noted_.clear();
    for (Transform* t : into)
        if (t) t->notedAt_[slot_] = kDraining;
}

bool MovedTransformFeed::UnderANotedOne(const Transform& t) const {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p->notedAt_[slot_] == kDraining) return true;
    return false;
}

void MovedTransformFeed::Settle(std::vector<Transform*>& drained) {
    // A transform moved during the visits already holds an index into the new list; resetting that
    // would let it be noted twice.
    for (Transform* t : drained)
        if (t && t->notedAt_[slot_] == kDraining) t->notedAt_[slot_] = -1;
    drained.clear();
}

void MovedTransformFeed::Note(Transform& t) {
    for (int s = 0; s < kMaxFeeds; ++s) {
        MovedTransformFeed* feed = feeds[s];
        if (!feed || t.notedAt_[s] >= 0) continue;
        t.notedAt_[s] = static_cast<std::int32_t>(feed->noted_.size());
        feed->noted_.push_back(&t);
    }
}

void MovedTransformFeed::Forget(Transform& t) {
    for (int s = 0; s < kMaxFeeds; ++s) {
        if (t.notedAt_[s] < 0) continue;  // also while being drained: visits destroy nothing
        // Nulled, not erased, so the indices held by other transforms stay right.
        feeds[s]->noted_[static_cast<size_t>(t.notedAt_[s])] = nullptr;
        t.notedAt_[s] = -1;
    }
}

}  // namespace engine
