/*
 * Hides the goal's own panel at scene start and passes the player's entry into the trigger to the
 * current GameManager; other colliders, or a scene without a manager, cause nothing to happen.
 */
#include "Scripts/Game/Goal.h"

#include "Scripts/Game/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"

void Goal::Start() {
    if (canvasGameClear) canvasGameClear->SetActive(false);
}

void Goal::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(kPlayerTag)) return;
    if (GameManager::Instance) GameManager::Instance->OnGoalReached();
}

void Goal::Clear() {
    engine::Debug::Log("STAGE CLEAR");
    if (canvasGameClear) canvasGameClear->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    engine::Cursor::SetVisible(true);
}
