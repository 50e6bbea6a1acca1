/*
 * Models each prop from simple shapes gathered in a MeshBuilder, then turns the mesh into an
 * object through TemplateKit and adds colliders or floating behaviour where needed. Shapes in one
 * builder become one mesh with one material, so colours within a prop come from vertex colours set
 * before each shape. A variant number picks the look by remainder and wraps round when it runs
 * past the last one; it must not be negative, since it also indexes arrays.
 */
#include "Scenes/World/PropTemplates.h"

#include <string>
#include <vector>

#include "Scenes/World/FloatOnWater.h"
#include "Scenes/World/MeshBuilder.h"
#include "Scenes/World/PoolHallMaterials.h"
#include "Scenes/World/TemplateKit.h"
#include "Scripts/Building/FloatingObject.h"
#include "engine/physics/BoxCollider.h"

namespace {

// The builder lifts museum items by this same height, so changing it here alone would leave them
// hovering over or sunk into their stands.
constexpr float kStandHeight = 0.7f;
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRed{0.92f, 0.18f, 0.16f, 1.0f};
const glm::vec4 kOrange{1.0f, 0.55f, 0.1f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.86f, 0.15f, 1.0f};
const glm::vec4 kBlue{0.15f, 0.45f, 0.9f, 1.0f};
const glm::vec4 kGreen{0.2f, 0.75f, 0.35f, 1.0f};
const glm::vec4 kMarble{0.95f, 0.94f, 0.91f, 1.0f};
const glm::vec4 kGold{0.95f, 0.75f, 0.3f, 1.0f};
const glm::vec4 kWood{0.55f, 0.36f, 0.2f, 1.0f};

std::string Named(const char* base, int variant) { return std::string(base) + std::to_string(variant); }

// The offset differs by prop: a ring gets 0.05 and a ball 0.2.
void Float(engine::GameObject* go, float heightOffset) {
    go->AddComponent<FloatingObject>()->heightOffset = heightOffset;
    go->AddComponent<FloatOnWater>();
}

}  // namespace

PropTemplates::PropTemplates(float cellSize, const PoolHallMaterials& materials)
    : cs_(cellSize), materials_(materials) {}

// On the floor of the cell: a cell size of 4 gives (2, 0, 2).
glm::vec3 PropTemplates::CellMiddle() const { return {cs_ * 0.5f, 0.0f, cs_ * 0.5f}; }

engine::GameObject* PropTemplates::FloatRing(int variant) const {
    // Built once, on the first call, and reused for later variants.
    static const std::vector<glm::vec4> stripes[3] = {{kRed, kWhite}, {kOrange, kWhite}, {kYellow, kBlue}};
    MeshBuilder b;
    b.AddTorus(glm::vec3(0.0f), 0.55f, 0.18f, 16, 10, stripes[variant % 3]);
    engine::GameObject* go = TemplateKit::Model(Named("FloatRing", variant), b.ToMesh("FloatRing"),
                                                materials_.glossy, false);
    Float(go, 0.05f);
    return go;
}

engine::GameObject* PropTemplates::Ball(int variant) const {
    static const std::vector<glm::vec4> stripes[3] = {
        {kRed, kWhite, kBlue, kWhite, kYellow, kWhite}, {kGreen, kYellow}, {kBlue, kWhite, kOrange, kWhite}};
    MeshBuilder b;
    // Twelve slices divide evenly by the six, two and four stripe colours, so the pattern closes
    // without two equal colours meeting at the seam. Keep that when changing either number.
    b.AddSphere(glm::vec3(0.0f), 0.35f, 10, 12, stripes[variant % 3]);
    engine::GameObject* go = TemplateKit::Model(Named("Ball", variant), b.ToMesh("Ball"), materials_.glossy, false);
    Float(go, 0.2f);
    return go;
}

engine::GameObject* PropTemplates::Sculpture(int variant) const {
    MeshBuilder b;
    b.SetColor(kMarble);
    // The base fills heights 0 to 0.5, and the shapes of each variant start from its top.
    b.AddBox({-0.6f, 0.0f, -0.6f}, {0.6f, 0.5f, 0.6f});
    switch (variant % 3) {
        case 0:  // stacked stones
            // The stones overlap slightly so that no gap shows: they span 0.5 to 1.4, 1.33 to 1.97
            // and 1.94 to 2.3.
            b.AddSphere({0.0f, 0.95f, 0.0f}, 0.45f, 10, 12, {});
            b.AddSphere({0.0f, 1.65f, 0.0f}, 0.32f, 10, 12, {});
            b.SetColor(kGold);
            b.AddSphere({0.0f, 2.12f, 0.0f}, 0.18f, 8, 10, {});
            break;
        case 1:  // twisting tower
            for (int i = 0; i < 6; ++i) {
                // Each slab gets its own builder because RotateY turns everything a builder holds.
                // Turning b instead would swing the base round too and add up the turns of earlier
                // slabs. The last slab, i = 5, spans 2.0 to 2.3 and is turned by 75 degrees.
                MeshBuilder slab;
                slab.SetColor(i % 2 ? kMarble : kBlue);
                slab.AddBox({-0.35f, 0.5f + 0.3f * i, -0.35f}, {0.35f, 0.8f + 0.3f * i, 0.35f});
                slab.RotateY(15.0f * static_cast<float>(i), glm::vec3(0.0f));
                b.Append(slab);
            }
            break;
        default:  // ring on a column
            b.AddCylinder({0.0f, 0.5f, 0.0f}, 0.15f, 1.0f, 12);
            b.SetColor(kGold);
            b.AddTorus({0.0f, 1.9f, 0.0f}, 0.45f, 0.12f, 20, 8, {});
            break;
    }
    engine::GameObject* go = TemplateKit::Model(Named("Sculpture", variant), b.ToMesh("Sculpture"),
                                                materials_.painted);
    // One box serves the three variants. Its top at 2.3 is where the highest stone (2.12 + 0.18)
    // and the last slab end.
    TemplateKit::AddBox(go, {-0.6f, 0.0f, -0.6f}, {0.6f, 2.3f, 0.6f});
    return go;
}

engine::GameObject* PropTemplates::MuseumStand(int variant) const {
    const glm::vec3 m = CellMiddle();
    MeshBuilder b;
    b.SetColor(kMarble);
    if (variant % 2 == 0) {
        b.AddBox(m + glm::vec3(-0.45f, 0.0f, -0.45f), m + glm::vec3(0.45f, kStandHeight, 0.45f));
    } else {
        b.AddBox(m + glm::vec3(-0.5f, 0.0f, -0.5f), m + glm::vec3(0.5f, 0.12f, 0.5f));
        // Starts on top of the 0.12 plinth and is shortened by as much, so it ends at 0.7 like the
        // plain box and items rest properly on either kind.
        b.AddCylinder(m + glm::vec3(0.0f, 0.12f, 0.0f), 0.32f, kStandHeight - 0.12f, 16);
    }
    engine::GameObject* go = TemplateKit::Model(Named("MuseumStand", variant), b.ToMesh("MuseumStand"),
                                                materials_.painted);
    // Sized for the wider plinth; around the plain box it stands out by 0.05 on each side.
    TemplateKit::AddBox(go, m + glm::vec3(-0.5f, 0.0f, -0.5f), m + glm::vec3(0.5f, kStandHeight, 0.5f));
    return go;
}

// Items are modelled from height 0. Adding the stand's height here would lift them twice, as the
// builder already places them on top.
engine::GameObject* PropTemplates::MuseumItem(int variant) const {
    const glm::vec3 m = CellMiddle();
    MeshBuilder b;
    switch (variant % 4) {
        case 0:  // vase
            b.SetColor(kBlue);
            // Foot, belly and neck overlap to hide the joints: 0 to 0.1, 0.08 to 0.52 and 0.45 to
            // 0.65.
            b.AddCylinder(m, 0.14f, 0.1f, 12);
            b.AddSphere(m + glm::vec3(0.0f, 0.3f, 0.0f), 0.22f, 8, 12, {});
            b.AddCylinder(m + glm::vec3(0.0f, 0.45f, 0.0f), 0.09f, 0.2f, 12);
            break;
        case 1:  // gem
            b.SetColor(kRed);
            // Two rings and four slices are so few that the sphere comes out as an angular solid.
            b.AddSphere(m + glm::vec3(0.0f, 0.3f, 0.0f), 0.28f, 2, 4, {});
            break;
        case 2:  // globe
            b.SetColor(kGold);
            b.AddCylinder(m, 0.12f, 0.2f, 10);
            // The lowest point, 0.45 - 0.25 = 0.2, just touches the top of the foot.
            b.AddSphere(m + glm::vec3(0.0f, 0.45f, 0.0f), 0.25f, 10, 12, {kBlue, kGreen});
            break;
        default:  // golden cube
            b.SetColor(kGold);
            b.AddBox(m + glm::vec3(-0.2f, 0.0f, -0.2f), m + glm::vec3(0.2f, 0.4f, 0.2f));
            break;
    }
    return TemplateKit::Model(Named("MuseumItem", variant), b.ToMesh("MuseumItem"), materials_.glossy);
}

engine::GameObject* PropTemplates::Painting(int variant) const {
    const glm::vec3 m = CellMiddle();
    MeshBuilder frame;
    frame.SetColor(kWood);
    frame.AddBox(m + glm::vec3(-0.85f, 0.9f, -0.06f), m + glm::vec3(0.85f, 2.1f, 0.06f));
    // The two legs end at 0.9, where the board begins.
    frame.AddBox(m + glm::vec3(-0.7f, 0.0f, -0.05f), m + glm::vec3(-0.6f, 0.9f, 0.05f));
    frame.AddBox(m + glm::vec3(0.6f, 0.0f, -0.05f), m + glm::vec3(0.7f, 0.9f, 0.05f));
    engine::GameObject* go = TemplateKit::Model(Named("Painting", variant), frame.ToMesh("Easel"),
                                                materials_.painted);
    // Reaches down to the floor, so the gap between the legs is blocked as well.
    TemplateKit::AddBox(go, m + glm::vec3(-0.85f, 0.0f, -0.1f), m + glm::vec3(0.85f, 2.1f, 0.1f));
    MeshBuilder canvas;
    // The board's faces lie at 0.06 either way. The canvas sits 0.005 in front of them, as
    // surfaces in the same plane would flicker.
    const float z = 0.065f;
    // Both faces, each with the whole picture upright.
    canvas.AddPictureQuad(m + glm::vec3(0.75f, 1.0f, z), m + glm::vec3(0.75f, 2.0f, z),
                          m + glm::vec3(-0.75f, 2.0f, z), m + glm::vec3(-0.75f, 1.0f, z));
    // Starting from the other side turns the quad round: (0, 1, 0) x (1.5, 1, 0) points along -z,
    // away from the board. With the first quad's corner order it would face into the wood.
    canvas.AddPictureQuad(m + glm::vec3(-0.75f, 1.0f, -z), m + glm::vec3(-0.75f, 2.0f, -z),
                          m + glm::vec3(0.75f, 2.0f, -z), m + glm::vec3(0.75f, 1.0f, -z));
    // A part of its own because the picture needs a different material from the frame.
    TemplateKit::Part(go, "Canvas", canvas.ToMesh("Canvas"), materials_.paintings[variant % 3]);
    return go;
}

engine::GameObject* PropTemplates::Goal() const {
    const glm::vec3 m = CellMiddle();
    MeshBuilder b;
    b.AddCylinder(m, 0.8f, 2.2f, 20);
    b.AddTorus(m + glm::vec3(0.0f, 2.4f, 0.0f), 0.6f, 0.12f, 20, 8, {});
    engine::GameObject* go = TemplateKit::Model("Goal", b.ToMesh("Goal"), materials_.goal);
    // A trigger reports overlaps without blocking movement, so a player can walk into the goal.
    // The box encloses the cylinder, and its corners reach past the round marker, about 1.13 from
    // the middle against 0.8.
    TemplateKit::AddBox(go, m + glm::vec3(-0.8f, 0.0f, -0.8f), m + glm::vec3(0.8f, 2.2f, 0.8f))->SetIsTrigger(true);
    return go;
}
