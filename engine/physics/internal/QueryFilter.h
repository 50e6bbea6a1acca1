/*
 * Decides for one collider at a time whether a query may report it, from its object, trigger flag,
 * layer and an explicit ignore list.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

// Which colliders a query or a sweep reports.
struct QueryFilter {
    int layerMask = LayerMask::Everything;
    bool hitTriggers = false;
    const GameObject* ignoredObject = nullptr;
    std::vector<const Collider*> ignoredColliders;

    bool Accepts(const Collider& collider) const {
        const GameObject* go = collider.gameObject();
        // The ignore list is searched last, so its linear cost falls only on colliders that passed
        // the other tests.
        return go != ignoredObject && (hitTriggers || !collider.isTrigger()) &&
               LayerMask::Includes(layerMask, go->layer()) &&
               std::find(ignoredColliders.begin(), ignoredColliders.end(), &collider) == ignoredColliders.end();
    }
};

}  // namespace engine
