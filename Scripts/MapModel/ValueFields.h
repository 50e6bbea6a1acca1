#pragma once

#include <tuple>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/MapModel/FieldTable.h"
#include "engine/math/RectInt.h"

// The small value types of the records, which documents write as objects of
// their components: cells and 2D vectors, 3D vectors, rotations (x, y, z, w:
// the document's order, not glm's) and rectangles.

template <>
struct FieldsOf<glm::ivec2> {
    static constexpr auto fields = std::tuple{Field{"x", &glm::ivec2::x}, Field{"y", &glm::ivec2::y}};
};

template <>
struct FieldsOf<glm::vec3> {
    static constexpr auto fields =
        std::tuple{Field{"x", &glm::vec3::x}, Field{"y", &glm::vec3::y}, Field{"z", &glm::vec3::z}};
};

template <>
struct FieldsOf<glm::quat> {
    static constexpr auto fields = std::tuple{Field{"x", &glm::quat::x}, Field{"y", &glm::quat::y},
                                              Field{"z", &glm::quat::z}, Field{"w", &glm::quat::w}};
};

template <>
struct FieldsOf<engine::RectInt> {
    static constexpr auto fields =
        std::tuple{Field{"x", &engine::RectInt::x}, Field{"y", &engine::RectInt::y},
                   Field{"width", &engine::RectInt::width}, Field{"height", &engine::RectInt::height}};
};
