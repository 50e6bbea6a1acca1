/*
 * Hands labels and callbacks to the running UISystem, which keeps them; nothing is stored here.
 * Without a UISystem, drawing and adding leave a message in the log, while removing and reading
 * pass quietly.
 */
#include "engine/ui/DebugGUI.h"

#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

namespace engine {

void DebugGUI::Label(const Rect& rect, const std::string& text, const LabelStyle& style) {
    UISystem* system = UISystem::Current();
    // A missing UISystem and a label it turns down end in the same warning, and the text is quoted
    // to help find the call.
    if (!system || !system->AddLabel(GUILabel{rect, text, style}))
        Debug::LogWarning("DebugGUI::Label is drawn only when called during the interface pass (from OnGUI): \"" +
                          text + "\"");
}

int DebugGUI::AddCallback(std::function<void()> onGUI) {
    UISystem* system = UISystem::Current();
    if (!system) {
        Debug::LogError("DebugGUI::AddCallback: no UISystem is running; call UISystem::Init() first");
        return 0;
    }
    return system->AddGuiCallback(std::move(onGUI));
}

void DebugGUI::RemoveCallback(int id) {
    if (UISystem* system = UISystem::Current()) system->RemoveGuiCallback(id);
}

const std::vector<GUILabel>& DebugGUI::LastFrameLabels() {
    // The function returns a reference, so it needs an empty list that outlives the call.
    static const std::vector<GUILabel> none;
    const UISystem* system = UISystem::Current();
    return system ? system->lastLabels() : none;
}

}  // namespace engine
