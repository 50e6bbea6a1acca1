#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/MapModel/SlideData.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

// Makes the scene object of a water slide: a tube extruded along straight
// spans through the slide's points, a mesh collider on it, an entry trigger
// at the first point and markers at the first and last points.
class SliderBuilder {
public:
    SliderBuilder() = delete;

    // The slide materials, loaded by the first Init of the process.
    static std::vector<std::shared_ptr<engine::Material>> materials;
    static bool initialized;

    // Loads every material of "Materials/Sliders" the first time it runs;
    // later calls do nothing.
    static void Init();
    // The slide object "WaterSlider_" + name under parent (at the top level
    // when parent is none), or none, with a warning, for a record of fewer
    // than two points. Draws one material at random when any are loaded.
    static engine::GameObject* CreateSlider(std::shared_ptr<SlideData> data, engine::Transform* parent);

private:
    static void AddTube(engine::GameObject& slide, const SlideData& data);
    static void AddMaterial(engine::GameObject& slide);
    static void AddCollider(engine::GameObject& slide);
    static engine::GameObject* AddEntryTrigger(engine::GameObject& slide, const glm::vec3& firstPoint);
    static engine::GameObject* AddChild(engine::GameObject& slide, const std::string& name,
                                        const glm::vec3& worldPosition);
};
