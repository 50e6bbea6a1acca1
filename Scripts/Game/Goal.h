#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

// On the goal object: the player walking into its trigger clears the stage.
class Goal : public engine::Behaviour<Goal> {
public:
    static constexpr const char* kPlayerTag = "Player";

    // --- Scene settings --- A panel of the goal's own, shown only by Clear.
    engine::Ref<engine::GameObject> canvasGameClear;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void Clear();
};
