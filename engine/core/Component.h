#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class CloneMap;
class Routine;

// Something that lives on a scene object: settings plus the callbacks the
// frame loop makes. Components are copied with their settings when a
// template is instantiated (the copy constructor does it; identity, start
// state and routines are never copied).
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // Stepwise routines, run by the frame loop; they end with the object.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();
    int RunningCoroutineCount() const;

    // Callbacks. Awake: when the component first finds itself on an object
    // active in the hierarchy. Start: once, before its first Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that a component has none of its own, so
    // the frame loop stops calling it; overrides never call them.
    virtual void Update() { lacks_ |= kLacksUpdate; }
    virtual void LateUpdate() { lacks_ |= kLacksLateUpdate; }
    virtual void FixedUpdate() { lacks_ |= kLacksFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}

    // Called on a fresh copy after its whole hierarchy was copied, so that
    // references into the copied hierarchy can be pointed at the copies.
    virtual void RemapReferences(const CloneMap& map) {}

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    static constexpr unsigned kLacksUpdate = 1, kLacksLateUpdate = 2, kLacksFixedUpdate = 4;

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // The frame callbacks (kLacks... bits) known, from the class alone, to
    // be the base's; the frame loop never lists the component for them.
    virtual unsigned MissingCallbacks() const { return 0; }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable was the last of OnEnable/OnDisable
    unsigned lacks_ = 0;           // frame callbacks found to be the base's
    // Routines were started for it: only then has stopping them anything to find.
    bool ranRoutines_ = false;
};

// Base for concrete components: supplies the copy used by instantiation.
// Usage: class Goal : public engine::Behaviour<Goal> { ... };
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;

private:
    using Callback = void (Component::*)();

    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    unsigned MissingCallbacks() const override {
        // Known for the exact class only: a subclass may add its own.
        if (typeid(*this) != typeid(Derived)) return 0;
        unsigned missing = 0;
        if constexpr (requires { &Derived::Update; })
            if (Inherited(&Derived::Update)) missing |= Component::kLacksUpdate;
        if constexpr (requires { &Derived::LateUpdate; })
            if (Inherited(&Derived::LateUpdate)) missing |= Component::kLacksLateUpdate;
        if constexpr (requires { &Derived::FixedUpdate; })
            if (Inherited(&Derived::FixedUpdate)) missing |= Component::kLacksFixedUpdate;
        return missing;
    }
    // An override anywhere below Component names the callback as a member
    // of the overriding class, so its type is no longer Component's. A
    // callback out of reach here (a hidden override) counts as present.
    template <class Member>
    static constexpr bool Inherited(Member) {
        return std::is_same_v<Member, Callback>;
    }
};

}  // namespace engine
