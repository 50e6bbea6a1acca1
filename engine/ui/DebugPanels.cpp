/*
 * Passes panel callbacks and input queries to the ImGui layer owned by the running UISystem. The
 * id that Add returns is the one Remove takes.
 */
#include "engine/ui/DebugPanels.h"

#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/internal/ImGuiLayer.h"

namespace engine {

int DebugPanels::Add(std::function<void()> draw) {
    UISystem* system = UISystem::Current();
    if (!system) {
        Debug::LogError("DebugPanels::Add: no UISystem is running; call UISystem::Init() first");
        return 0;
    }
    return system->imgui().Add(std::move(draw));
}

void DebugPanels::Remove(int id) {
    if (UISystem* system = UISystem::Current()) system->imgui().Remove(id);
}

// Without a UISystem the answer is false, so the game keeps its mouse input; WantsKeyboard does
// the same for keys.
bool DebugPanels::WantsMouse() {
    const UISystem* system = UISystem::Current();
    return system && system->imgui().wantsMouse();
}

bool DebugPanels::WantsKeyboard() {
    const UISystem* system = UISystem::Current();
    return system && system->imgui().wantsKeyboard();
}

}  // namespace engine
