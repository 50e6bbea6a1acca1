#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every reference to it: the reference asks it
// whether its target still lives, so that a destroyed object reads as none
// everywhere, also in lists that still hold it.
struct LifeFlag {
    bool alive = true;
};

// Base of scene objects and components: a name, an identity and a life.
class Object {
public:
    Object();
    Object(const Object& other);  // copies the name, never the identity
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t InstanceId() const { return id_; }
    bool IsAlive() const { return alive_; }
    // Made when the first reference asks: most components are never referred to.
    const std::shared_ptr<LifeFlag>& Life() const;

protected:
    void MarkDead();

private:
    std::string name_;
    std::uint64_t id_;
    bool alive_ = true;  // read on every check, so kept beside the object
    mutable std::shared_ptr<LifeFlag> life_;
};

}  // namespace engine
