/*
 * Builds straight and spiral stair templates in the space of their anchor cell, whose corner is
 * the origin. A straight stair is one mesh of solid steps plus an undrawn sloped box collider;
 * both are turned by the same yaw about the same cell centre, so the steps and the walkable slope
 * stay together. A spiral stair is a parent that draws nothing itself, with a helix, a post and a
 * landing as children, all sized from the same total rise.
 */
#include "Scenes/World/StairTemplates.h"

#include <cmath>

#include "Scenes/World/CellPivot.h"
#include "Scenes/World/MeshBuilder.h"
#include "Scenes/World/PoolHallMaterials.h"
#include "Scenes/World/SpiralRampMesh.h"
#include "Scenes/World/TemplateKit.h"
#include "engine/geometry/MeshPrimitives.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace {

// A target, not an exact height: the step count is rounded and the rise is then shared out evenly.
constexpr float kStepRise = 0.5f;
// The ramp starts this far into the cell behind the stair, easing its slope.
constexpr float kRampLead = 0.5f;
constexpr float kRampThickness = 1.0f;
constexpr float kSpiralPitch = 3.6f;
constexpr float kPostRadius = 0.45f;
constexpr float kLandingThickness = 0.3f;
// The landing sits a hair below the floor it meets, so the two never fight.
constexpr float kLandingSink = 0.005f;

glm::vec3 CellCentre(float cs) { return {cs * 0.5f, 0.0f, cs * 0.5f}; }

std::shared_ptr<engine::Mesh> StepsMesh(int levels, float yaw, float cs) {
    const float rise = static_cast<float>(levels) * cs;
    // A rise of 4 gives 8 steps of 0.5, and 3.7 gives 7 steps of about 0.53. The lower bound of 1
    // keeps the divisions below from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::lround(rise / kStepRise)));
    // One level starts at z = 0; two levels with a cell of 4 start at -4 and spread 16 steps over
    // 8 units.
    const float start = -static_cast<float>(levels - 1) * cs;
    const float tread = (cs - start) / static_cast<float>(steps);
    MeshBuilder b;
    for (int k = 0; k < steps; ++k) {
        const float z0 = start + tread * static_cast<float>(k);
        b.AddBox({0.0f, 0.0f, z0}, {cs, rise * static_cast<float>(k + 1) / static_cast<float>(steps), z0 + tread});
    }
    b.RotateY(yaw, CellCentre(cs));
    return b.ToMesh("Stair");
}

// A box collider whose top face runs from the foot of the ramp to the top
// edge of the cell.
void AddRamp(engine::GameObject* stair, int levels, float yaw, float cs) {
    const float rise = static_cast<float>(levels) * cs;
    const float foot = -static_cast<float>(levels - 1) * cs - kRampLead;
    const float run = cs - foot;
    const float length = std::sqrt(run * run + rise * rise);
    // With one level and a cell of 4, run is 4.5 and rise 4, so pitch is about -41.6 degrees; the
    // minus sign lifts the +z end.
    const float pitch = -std::atan2(rise, run) * engine::Mathf::Rad2Deg;
    const glm::vec3 middle(cs * 0.5f, rise * 0.5f, (foot + cs) * 0.5f);
    const glm::vec3 turned = CellCentre(cs) + engine::Quaternion::Euler(0.0f, yaw, 0.0f) * (middle - CellCentre(cs));
    engine::GameObject* ramp = TemplateKit::Child(stair, "Ramp", turned, {pitch, yaw, 0.0f});
    auto* box = ramp->AddComponent<engine::BoxCollider>();
    // The child's origin lies on the slope line itself, so the box drops by half its thickness
    // along its own tilted axis to bring its top face there.
    box->SetCenter({0.0f, -kRampThickness * 0.5f, 0.0f});
    box->SetSize({cs, kRampThickness, length});
}

}  // namespace

engine::GameObject* StairTemplates::Straight(const std::string& name, int levels, float yaw, float cs,
                                             const PoolHallMaterials& materials) {
    engine::GameObject* stair = TemplateKit::Model(name, StepsMesh(levels, yaw, cs), materials.floorTiles);
    AddRamp(stair, levels, yaw, cs);
    return stair;
}

engine::GameObject* StairTemplates::Spiral(const std::string& name, int levels, float cs,
                                           const PoolHallMaterials& materials) {
    const float top = static_cast<float>(levels) * cs;
    engine::GameObject* stair = engine::GameObject::CreateTemplate(name);
    stair->AddComponent<CellPivot>()->pivot = CellCentre(cs);

    SpiralRampMesh ramp;
    ramp.centre = {cs * 0.5f, 0.0f, cs * 1.5f};
    ramp.innerRadius = kPostRadius;
    ramp.outerRadius = cs * 0.5f;
    ramp.rise = top;
    ramp.pitch = kSpiralPitch;
    ramp.endAngle = 180.0f;
    engine::GameObject* helix = TemplateKit::Part(stair, "Ramp", ramp.Visual(), materials.floorTiles);
    helix->AddComponent<engine::MeshCollider>()->SetSharedMesh(ramp.Surface());

    MeshBuilder post;
    post.AddCylinder(ramp.centre, kPostRadius, top + 1.2f, 16);
    engine::GameObject* postObject = TemplateKit::Part(stair, "Post", post.ToMesh("SpiralPost"), materials.chrome);
    // The round post gets a square collider that encloses it, as tall as the drawn cylinder.
    TemplateKit::AddBox(postObject, ramp.centre - glm::vec3(kPostRadius, 0.0f, kPostRadius),
                        ramp.centre + glm::vec3(kPostRadius, top + 1.2f, kPostRadius));

    MeshBuilder landing;
    const glm::vec3 lo(0.0f, top - kLandingSink - kLandingThickness, 0.0f), hi(cs, top - kLandingSink, cs);
    landing.AddBox(lo, hi);
    engine::GameObject* landingObject =
        TemplateKit::Part(stair, "Landing", landing.ToMesh("SpiralLanding"), materials.floorTiles);
    TemplateKit::AddBox(landingObject, lo, hi);
    return stair;
}
