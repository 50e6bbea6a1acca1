#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A non-owning reference to a scene object or component. It passes the
// live-object test until its target is destroyed and compares equal to none
// after; it never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->Life() : nullptr) {}

    // The live-object test.
    explicit operator bool() const { return life_ && life_->alive; }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    template <class U>
    bool operator==(const Ref<U>& other) const { return static_cast<const void*>(get()) == static_cast<const void*>(other.get()); }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return get() == other; }

    // Downcast; none when the target is not a U.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeFlag> life_;
};

}  // namespace engine
