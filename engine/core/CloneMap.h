#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

// Originals to copies while a hierarchy is instantiated.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }

    // The copy of target when target lies in the copied hierarchy; target
    // itself otherwise (a reference to something outside stays as it was).
    template <class T>
    Ref<T> Remap(const Ref<T>& target) const {
        auto it = copies_.find(target.get());
        return it == copies_.end() ? target : Ref<T>(static_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
