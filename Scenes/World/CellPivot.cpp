/*
 * Shifts the object once on waking and leaves its rotation alone.
 */
#include "Scenes/World/CellPivot.h"

#include "engine/core/Transform.h"

void CellPivot::Awake() {
    engine::Transform* t = transform();
    // Half a turn about y with pivot (1, 0, 1) shifts by (2, 0, 2).
    t->SetPosition(t->position() + t->rotation() * (-pivot) + pivot);
}
