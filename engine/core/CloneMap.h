#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Originals to copies while a hierarchy is instantiated. Most copies are a
// handful of objects made by the thousand, so the pairs sit in one sorted
// array rather than a node per entry.
class CloneMap {
public:
    CloneMap() { copies_.reserve(8); }  // a copied object and its components, mostly

    void Add(const Object* original, Object* copy) {
        copies_.emplace_back(original, copy);
        sorted_ = false;
    }

    // The copy of target when target lies in the copied hierarchy; target
    // itself otherwise (a reference to something outside stays as it was).
    template <class T>
    Ref<T> Remap(const Ref<T>& target) const {
        Object* copy = Find(target.get());
        return copy ? Ref<T>(static_cast<T*>(copy)) : target;
    }

private:
    using Pair = std::pair<const Object*, Object*>;

    Object* Find(const Object* original) const {
        if (!original) return nullptr;
        if (!sorted_) {
            std::sort(copies_.begin(), copies_.end(), [](const Pair& a, const Pair& b) { return a.first < b.first; });
            sorted_ = true;
        }
        auto it = std::lower_bound(copies_.begin(), copies_.end(), original,
                                   [](const Pair& p, const Object* key) { return p.first < key; });
        return it != copies_.end() && it->first == original ? it->second : nullptr;
    }

    mutable std::vector<Pair> copies_;
    mutable bool sorted_ = true;
};

}  // namespace engine
