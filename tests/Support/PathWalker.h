#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/Player/CharacterInputs.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

// How a walk along a path ended.
struct WalkReport {
    bool reached = false;
    int frames = 0;
    float seconds = 0.0f;  // game time
    // Where it ended: the path index and cell being steered for, the cell
    // stood in and the feet.
    int waypoint = 0;
    glm::ivec2 target{0};
    glm::ivec2 standing{0};
    glm::vec3 position{0.0f};
    // How far the floor of the cell steered for lies above the feet.
    float rise = 0.0f;
    std::string why;

    std::string Describe() const {
        return fmt::format("{} after {} frames ({:.1f} s): heading for path cell {} ({}, {}), its floor {:.2f} above "
                           "the feet, standing in ({}, {}) at ({:.2f}, {:.2f}, {:.2f})",
                           reached ? "reached the goal" : why, frames, seconds, waypoint, target.x, target.y, rise,
                           standing.x, standing.y, position.x, position.y, position.z);
    }
};

// Walks the player along the map's stored start-to-goal path the way a
// player would: through CharacterInputs only, the stick pointed at the next
// cell's middle relative to the camera's heading, no look input. A prop
// standing in a flat cell's middle (the path search knows no props) is
// passed beside it instead. A waypoint counts once the feet are within
// tolerance of it in the horizontal plane.
class PathWalker {
public:
    struct Settings {
        float frameDelta = 1.0f / 60.0f;
        float tolerance = 0.5f;
        bool sprint = true;
        // Longest game time spent heading for one waypoint before the walk
        // counts as stuck.
        float waypointSeconds = 6.0f;
        // Frames for the whole walk; 0: twice what the path takes at walking speed.
        int frameBudget = 0;
    };

    PathWalker(engine::Engine& eng, engine::GameObject& player, const PoolMapData& map, Settings settings)
        : eng_(eng), player_(player), map_(map), settings_(settings) {}

    // A cell covers [x * cs, (x + 1) * cs] on both axes; its middle at the height of its level.
    static glm::vec3 CellMiddle(const PoolMapData& map, glm::ivec2 cell) {
        const float cs = static_cast<float>(map.cellSize);
        const int level = map.levelMap[static_cast<size_t>(cell.x + cell.y * map.width)];
        return {(static_cast<float>(cell.x) + 0.5f) * cs, static_cast<float>(level) * cs,
                (static_cast<float>(cell.y) + 0.5f) * cs};
    }

    // The stick deflection (right, forward) that sends the character along
    // the horizontal part of direction when the camera faces cameraYaw.
    static glm::vec2 StickToward(const glm::vec3& direction, float cameraYaw) {
        const float heading = std::atan2(direction.x, direction.z) - glm::radians(cameraYaw);
        return {std::sin(heading), std::cos(heading)};
    }

    // Steps frames until arrived() holds, the path is left unfinished for
    // too long at one waypoint, or the whole budget is spent.
    WalkReport Walk(const std::function<bool()>& arrived) {
        WalkReport report;
        const std::vector<glm::ivec2>& path = map_.debugPathCells;
        auto* inputs = player_.GetComponent<CharacterInputs>();
        if (path.empty() || !inputs) {
            report.why = path.empty() ? "no stored path" : "no CharacterInputs on the player";
            return report;
        }
        const int waypointFrames = static_cast<int>(settings_.waypointSeconds / settings_.frameDelta);
        const int budget = settings_.frameBudget > 0 ? settings_.frameBudget : DefaultBudget();
        int sinceProgress = 0;
        glm::vec3 aim = AimPoint(0, Feet());
        while (!(report.reached = arrived())) {
            if (sinceProgress > waypointFrames || report.frames >= budget) {
                report.why = sinceProgress > waypointFrames ? "stuck" : "out of frames";
                break;
            }
            const glm::vec3 offset = aim - Feet();
            const bool last = report.waypoint + 1 == static_cast<int>(path.size());
            if (Horizontal(offset) <= settings_.tolerance && !last) {
                aim = AimPoint(++report.waypoint, aim);
                sinceProgress = 0;
                continue;
            }
            Steer(*inputs, offset);
            eng_.Step(settings_.frameDelta);
            ++report.frames;
            ++sinceProgress;
        }
        inputs->move = glm::vec2(0.0f);
        inputs->sprint = false;
        Finish(report);
        return report;
    }

private:
    // Beside a blocked middle, far enough for the capsule to clear a prop
    // of a metre across and keep off the cell's walls.
    static constexpr float kSidestep = 1.3f;
    // Probes at knee to chest height: above the floor and any step the
    // capsule climbs, low enough for a museum stand.
    static constexpr float kProbeHeight = 1.0f;
    static constexpr float kPointRadius = 0.5f;
    static constexpr float kSweepRadius = 0.35f;

    static float Horizontal(const glm::vec3& v) { return std::hypot(v.x, v.z); }

    static bool Free(const glm::vec3& feet) {
        return !engine::Physics::CheckSphere(feet + glm::vec3(0.0f, kProbeHeight, 0.0f), kPointRadius,
                                             PlayerTemplate::kGroundLayers, engine::QueryTriggerInteraction::Ignore);
    }

    // Whether the capsule passes from one point to the other at the height of the first.
    static bool Clear(const glm::vec3& from, const glm::vec3& to) {
        const glm::vec3 span(to.x - from.x, 0.0f, to.z - from.z);
        const float length = Horizontal(span);
        if (length < 1e-3f) return true;
        engine::RaycastHit hit;
        return !engine::Physics::SphereCast(from + glm::vec3(0.0f, kProbeHeight, 0.0f), kSweepRadius, span / length,
                                            length, PlayerTemplate::kGroundLayers, hit,
                                            engine::QueryTriggerInteraction::Ignore);
    }

    // Where to steer for path cell index, coming from the point from: its
    // middle, or when something stands there, the free point beside it
    // with a clear way in and on that bends the way least.
    glm::vec3 AimPoint(int index, const glm::vec3& from) const {
        const std::vector<glm::ivec2>& path = map_.debugPathCells;
        const glm::ivec2 cell = path[static_cast<size_t>(index)];
        const glm::vec3 middle = CellMiddle(map_, cell);
        const bool flat = map_.shapeMap[static_cast<size_t>(cell.x + cell.y * map_.width)] == 0;
        if (!flat || Free(middle)) return middle;
        const bool hasNext = index + 1 < static_cast<int>(path.size());
        const glm::vec3 next = hasNext ? CellMiddle(map_, path[static_cast<size_t>(index + 1)]) : middle;
        const glm::vec3 level(0.0f, middle.y, 0.0f);
        const glm::vec3 in(from.x, 0.0f, from.z), on(next.x, 0.0f, next.z);
        glm::vec3 best = middle;
        float bestCost = std::numeric_limits<float>::max();
        for (int k = 0; k < 8; ++k) {
            const float angle = glm::radians(45.0f * static_cast<float>(k));
            const glm::vec3 side = middle + kSidestep * glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
            if (!Free(side)) continue;
            // A blocked way in or on costs more than any detour within the cell.
            const float blocked = (Clear(in + level, side) ? 0.0f : 100.0f) + (Clear(side, on + level) ? 0.0f : 10.0f);
            const float cost = Horizontal(side - in) + Horizontal(on - side) + blocked;
            if (cost < bestCost) {
                best = side;
                bestCost = cost;
            }
        }
        return best;
    }

    glm::vec3 Feet() const { return player_.transform()->position(); }

    int DefaultBudget() const {
        const auto* controller = player_.GetComponent<ThirdPersonController>();
        const float speed = controller ? controller->MoveSpeed : 2.0f;
        const float length = static_cast<float>(map_.debugPathCells.size() * static_cast<size_t>(map_.cellSize));
        return static_cast<int>(2.0f * length / speed / settings_.frameDelta);
    }

    void Steer(CharacterInputs& inputs, const glm::vec3& offset) const {
        engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
        const float cameraYaw = camera ? camera->transform()->eulerAngles().y : 0.0f;
        // Standing on the point, the stick is let go.
        inputs.move = Horizontal(offset) > 1e-3f ? StickToward(offset, cameraYaw) : glm::vec2(0.0f);
        inputs.look = glm::vec2(0.0f);
        inputs.sprint = settings_.sprint;
        inputs.jump = false;
    }

    void Finish(WalkReport& report) const {
        const float cs = static_cast<float>(map_.cellSize);
        report.seconds = static_cast<float>(report.frames) * settings_.frameDelta;
        report.target = map_.debugPathCells[static_cast<size_t>(report.waypoint)];
        report.position = Feet();
        report.rise = CellMiddle(map_, report.target).y - report.position.y;
        report.standing = {static_cast<int>(std::floor(report.position.x / cs)),
                           static_cast<int>(std::floor(report.position.z / cs))};
    }

    engine::Engine& eng_;
    engine::GameObject& player_;
    const PoolMapData& map_;
    Settings settings_;
};
