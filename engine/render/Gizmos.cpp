/*
 * One shared state holds the current colour, the recorded shapes and the registered callbacks.
 * Collect empties the shapes and runs the callbacks, whose Draw calls append to the list that
 * Commands returns until the next Collect. The enabled flag is only stored here: neither Collect
 * nor the Draw calls check it, so the caller must.
 */
#include "engine/render/Gizmos.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Drawer {
    int id = 0;
    Ref<Component> owner;
    std::function<void()> draw;
};

struct GizmoState {
    glm::vec4 color{1.0f};
    std::vector<GizmoCommand> commands;
    std::vector<Drawer> drawers;
    // Ids count up and are not reused, so removing by an old id cannot hit a later drawer.
    int nextId = 1;
    bool enabled = false;
};

GizmoState& State() {
    static GizmoState state;
    return state;
}

void Record(GizmoCommand::Shape shape, const glm::vec3& a, const glm::vec3& b) {
    GizmoState& state = State();
    // The colour is copied into the shape, so a later SetColor leaves shapes already recorded as
    // they are.
    state.commands.push_back(GizmoCommand{shape, state.color, a, b});
}

}  // namespace

const glm::vec4& Gizmos::color() { return State().color; }
void Gizmos::SetColor(const glm::vec4& color) { State().color = color; }

void Gizmos::DrawCube(const glm::vec3& center, const glm::vec3& size) {
    Record(GizmoCommand::Shape::SolidCube, center, size);
}

void Gizmos::DrawWireCube(const glm::vec3& center, const glm::vec3& size) {
    Record(GizmoCommand::Shape::WireCube, center, size);
}

void Gizmos::DrawLine(const glm::vec3& from, const glm::vec3& to) { Record(GizmoCommand::Shape::Line, from, to); }

int Gizmos::AddDrawer(Component* owner, std::function<void()> draw) {
    GizmoState& state = State();
    state.drawers.push_back(Drawer{state.nextId, Ref<Component>(owner), std::move(draw)});
    return state.nextId++;
}

void Gizmos::RemoveDrawer(int id) {
    std::erase_if(State().drawers, [id](const Drawer& drawer) { return drawer.id == id; });
}

bool Gizmos::enabled() { return State().enabled; }
void Gizmos::SetEnabled(bool enabled) { State().enabled = enabled; }

void Gizmos::Collect() {
    GizmoState& state = State();
    state.commands.clear();
    std::erase_if(state.drawers, [](const Drawer& drawer) { return !drawer.owner; });
    // Callbacks may add or remove drawers.
    const std::vector<Drawer> drawers = state.drawers;
    for (const Drawer& drawer : drawers) {
        // Checked again here because an earlier callback may have destroyed or disabled this
        // owner. A drawer removed during the loop still runs this time, and one added first runs
        // at the next Collect.
        if (!drawer.owner || !drawer.owner->isActiveAndEnabled()) continue;
        // Reset for each drawer, so that no callback inherits the colour the one before it set.
        state.color = glm::vec4(1.0f);
        drawer.draw();
    }
    state.color = glm::vec4(1.0f);
}

const std::vector<GizmoCommand>& Gizmos::Commands() { return State().commands; }

}  // namespace engine
