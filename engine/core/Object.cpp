#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : id_(NextId()), life_(std::make_shared<LifeFlag>()) {}

Object::Object(const Object& other) : name_(other.name_), id_(NextId()), life_(std::make_shared<LifeFlag>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
