/*
 * Keeps a registry of living water volumes and answers which one covers a point and how high its
 * surface is.
 */
#include "Scenes/World/WaterVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WaterVolume::WaterVolume() { All().push_back(this); }

// A copy must enter itself too, since copying the base does not add the new address to the list.
WaterVolume::WaterVolume(const WaterVolume& other) : Behaviour<WaterVolume>(other) { All().push_back(this); }

WaterVolume::~WaterVolume() { std::erase(All(), this); }

std::vector<WaterVolume*>& WaterVolume::All() {
    static std::vector<WaterVolume*> all;
    return all;
}

float WaterVolume::SurfaceHeight() const {
    return transform()->position().y + 0.5f * std::abs(transform()->lossyScale().y);
}

bool WaterVolume::Covers(const glm::vec3& point) const {
    const glm::vec3 centre = transform()->position();
    const glm::vec3 half = 0.5f * glm::abs(transform()->lossyScale());
    return std::abs(point.x - centre.x) <= half.x && std::abs(point.z - centre.z) <= half.z;
}

// Height is ignored, and where volumes overlap the one registered first wins. Volumes on inactive
// objects are passed over.
WaterVolume* WaterVolume::Covering(const glm::vec3& point) {
    for (WaterVolume* water : All()) {
        const engine::GameObject* owner = water->gameObject();
        if (water->IsAlive() && owner && owner->activeInHierarchy() && water->Covers(point)) return water;
    }
    return nullptr;
}
