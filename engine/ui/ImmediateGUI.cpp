/*
 * Keeps a list of the living objects, which constructors join and the destructor leaves, and calls
 * OnGUI through it.
 */
#include "engine/ui/ImmediateGUI.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
namespace {

std::vector<ImmediateGUI*>& Registry() {
    static std::vector<ImmediateGUI*> all;
    return all;
}

bool IsRunning(ImmediateGUI& gui) {
    const auto* component = dynamic_cast<const Component*>(&gui);
    return !component || component->isActiveAndEnabled();
}

}  // namespace

ImmediateGUI::ImmediateGUI() { Registry().push_back(this); }

// A copy is an object of its own and needs its own entry.
ImmediateGUI::ImmediateGUI(const ImmediateGUI&) { Registry().push_back(this); }

ImmediateGUI::~ImmediateGUI() { std::erase(Registry(), this); }

void ImmediateGUI::CallAll() {
    // A copy: OnGUI may create or destroy others.
    const std::vector<ImmediateGUI*> all = Registry();
    // Looked up again before each use, as an earlier OnGUI may have destroyed it. Objects created
    // during the pass wait for the next.
    for (ImmediateGUI* gui : all)
        if (std::find(Registry().begin(), Registry().end(), gui) != Registry().end() && IsRunning(*gui)) gui->OnGUI();
}

}  // namespace engine
