#include "Scripts/Building/SliderBuilder.h"

#include <fmt/format.h>

#include "Scripts/Building/SlideMaterialLibrary.h"
#include "Scripts/Building/Slider.h"
#include "Scripts/Building/SliderColliderFixer.h"
#include "Scripts/Building/SliderTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineExtrude.h"

namespace {

const char* const kMaterialFolder = "Materials/Sliders";
constexpr float kEntryLift = 1.0f;
const glm::vec3 kTriggerCentre(0.0f, -1.0f, 0.0f);  // back down on the first point
const glm::vec3 kTriggerSize(3.0f, 3.0f, 3.0f);
// Slide points lie about a unit apart and the spans between them are
// straight, so a ring per unit keeps the bends within a couple of
// centimetres; every ring more is triangles the collider's shape is built
// from, which is most of a stage load's work.
constexpr float kTubeRingsPerUnit = 1.0f;

}  // namespace

std::vector<std::shared_ptr<engine::Material>> SliderBuilder::materials;
bool SliderBuilder::initialized = false;

void SliderBuilder::Init() {
    if (initialized) return;
    materials = SlideMaterialLibrary::LoadFolder(kMaterialFolder);
    initialized = true;
    engine::Debug::Log(fmt::format("SliderBuilder Init: {} materials loaded", materials.size()));
    for (const auto& material : materials) engine::Debug::Log("materials:" + material->ToString());
}

engine::GameObject* SliderBuilder::CreateSlider(std::shared_ptr<SlideData> data, engine::Transform* parent) {
    if (!data || data->points.size() < 2) {
        engine::Debug::LogWarning("SlideData is invalid");
        return nullptr;
    }
    // The object stays at the world origin unturned, so the points, which are
    // world positions, serve unchanged as the spline's own coordinates.
    engine::GameObject* slide = engine::GameObject::Create("WaterSlider_" + data->slideName);
    if (parent) slide->transform()->SetParent(parent, true);
    AddTube(*slide, *data);
    AddMaterial(*slide);
    AddCollider(*slide);
    slide->AddComponent<SliderColliderFixer>();
    auto* slider = slide->AddComponent<Slider>();
    slider->slideData = data;

    engine::GameObject* entry = AddEntryTrigger(*slide, data->points.front());
    entry->AddComponent<SliderTrigger>()->slider = slider;
    AddChild(*slide, "StartPoint", data->points.front());
    slider->entryPoint = entry->transform();
    slider->exitPoint = AddChild(*slide, "EndPoint", data->points.back())->transform();
    return slide;
}

void SliderBuilder::AddTube(engine::GameObject& slide, const SlideData& data) {
    auto* container = slide.AddComponent<engine::SplineContainer>();
    engine::Spline spline;
    // Zero handles left as they are: straight spans from point to point.
    for (const glm::vec3& point : data.points) spline.Add(engine::BezierKnot(point), engine::TangentMode::Broken);
    container->SetSpline(std::move(spline));

    auto* tube = slide.AddComponent<engine::SplineExtrude>();
    tube->SetContainer(container);
    tube->SetRadius(data.radius);
    tube->SetSides(data.sides);
    tube->SetCapped(false);
    tube->SetSegmentsPerUnit(kTubeRingsPerUnit);
    tube->Rebuild();
}

void SliderBuilder::AddMaterial(engine::GameObject& slide) {
    auto* renderer = slide.GetOrAddComponent<engine::MeshRenderer>();
    if (materials.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(materials.size()));
    renderer->SetSharedMaterial(materials[pick]);
}

void SliderBuilder::AddCollider(engine::GameObject& slide) {
    auto* collider = slide.AddComponent<engine::MeshCollider>();
    if (auto* filter = slide.GetComponent<engine::MeshFilter>()) collider->SetSharedMesh(filter->sharedMesh());
}

engine::GameObject* SliderBuilder::AddEntryTrigger(engine::GameObject& slide, const glm::vec3& firstPoint) {
    engine::GameObject* entry = AddChild(slide, "StartTrigger", firstPoint);
    auto* box = entry->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(kTriggerCentre);
    box->SetSize(kTriggerSize);
    entry->transform()->SetPosition(firstPoint + glm::vec3(0.0f, kEntryLift, 0.0f));
    return entry;
}

engine::GameObject* SliderBuilder::AddChild(engine::GameObject& slide, const std::string& name,
                                            const glm::vec3& worldPosition) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(slide.transform(), true);
    child->transform()->SetPosition(worldPosition);
    return child;
}
