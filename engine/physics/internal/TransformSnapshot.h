#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

// The local placements of a transform and of all its parents. Comparing them
// tells whether its world placement changed without any matrix arithmetic;
// the first two are held inline, so checking a thousand still objects per
// step touches little more than their transforms.
class TransformSnapshot {
public:
    bool Matches(const Transform* transform) const;
    void Capture(const Transform* transform);

private:
    struct Link {
        const Transform* transform = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{0.0f};

        bool Matches(const Transform* t) const;
    };
    static constexpr std::uint32_t kInline = 2;

    std::uint32_t count_ = 0;  // links captured; none until the first capture
    std::array<Link, kInline> near_;
    std::vector<Link> far_;  // the ancestors beyond the inline ones
};

}  // namespace engine
