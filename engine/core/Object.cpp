/*
 * Gives each object, copies included, a fresh number from a rising counter and ties its life to a
 * flag shared with references.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : id_(NextId()) {}

Object::Object(const Object& other) : name_(other.name_), id_(NextId()) {}

Object::~Object() { MarkDead(); }

const std::shared_ptr<LifeFlag>& Object::Life() const {
    // Starts from alive_, so a flag first asked for after death already reads dead.
    if (!life_) life_ = std::make_shared<LifeFlag>(LifeFlag{alive_});
    return life_;
}

void Object::MarkDead() {
    alive_ = false;
    if (life_) life_->alive = false;
}

}  // namespace engine
