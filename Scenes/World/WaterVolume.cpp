#include "Scenes/World/WaterVolume.h"

#include <cmath>

#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"

float WaterVolume::SurfaceHeight() const {
    return transform()->position().y + 0.5f * std::abs(transform()->lossyScale().y);
}

bool WaterVolume::Covers(const glm::vec3& point) const {
    const glm::vec3 centre = transform()->position();
    const glm::vec3 half = 0.5f * glm::abs(transform()->lossyScale());
    return std::abs(point.x - centre.x) <= half.x && std::abs(point.z - centre.z) <= half.z;
}

WaterVolume* WaterVolume::Covering(const glm::vec3& point) {
    for (WaterVolume* water : engine::FindObjectsOfType<WaterVolume>())
        if (water->Covers(point)) return water;
    return nullptr;
}
