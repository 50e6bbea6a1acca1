#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Component;

// One shape drawn by a gizmo callback, in world space.
struct GizmoCommand {
    enum class Shape { SolidCube, WireCube, Line };
    Shape shape = Shape::Line;
    glm::vec4 color{1.0f};
    glm::vec3 a{0.0f};  // a cube's centre, or a line's start
    glm::vec3 b{0.0f};  // a cube's size, or a line's end
};

// Design-time drawing over the scene: components register a drawing
// callback, which runs once a frame while gizmos are enabled (off by
// default, so the game never pays for them) and records coloured boxes and
// lines. The GL back end draws them after the scene; headless they are only
// recorded, for tests to read.
class Gizmos {
public:
    // The colour of the shapes drawn next; Collect starts every frame in white.
    static const glm::vec4& color();
    static void SetColor(const glm::vec4& color);
    static void DrawCube(const glm::vec3& center, const glm::vec3& size);
    static void DrawWireCube(const glm::vec3& center, const glm::vec3& size);
    static void DrawLine(const glm::vec3& from, const glm::vec3& to);

    // The callback runs while its owner is live, enabled and on an active
    // object; a destroyed owner's callback is dropped. Returns an id for
    // RemoveDrawer.
    static int AddDrawer(Component* owner, std::function<void()> draw);
    static void RemoveDrawer(int id);

    static bool enabled();
    static void SetEnabled(bool enabled);

    // Forgets the last frame's shapes and runs every callback. The render
    // system calls it once a frame while enabled; tests may call it directly.
    static void Collect();
    // What the last Collect (and any drawing since) recorded, in order.
    static const std::vector<GizmoCommand>& Commands();
};

}  // namespace engine
