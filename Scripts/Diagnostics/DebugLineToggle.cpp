/*
 * Polls F3 each frame and adds a PlayerDebugDisplay to its own object or destroys it, noting the
 * map that was current when the display was made.
 */
#include "Scripts/Diagnostics/DebugLineToggle.h"

#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Diagnostics/PlayerDebugDisplay.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/Input.h"

void DebugLineToggle::Start() { builder = engine::FindObjectOfType<PoolMapBuilder>(); }

void DebugLineToggle::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F3)) {
        if (display) {
            Hide();
        } else {
            Show();
        }
    }
    // A builder without a map causes no remake; the present display stays until a different map
    // appears.
    if (display && builder && builder->mapData && builder->mapData != shownMap) Show();
}

void DebugLineToggle::Show() {
    Hide();
    display = gameObject()->AddComponent<PlayerDebugDisplay>();
    display->player = player;
    shownMap = builder ? builder->mapData : nullptr;
}

void DebugLineToggle::Hide() {
    if (display) engine::DestroyImmediate(display.get());
    display = nullptr;
}
