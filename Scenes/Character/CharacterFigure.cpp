/*
 * Assembles the swimmer from simple meshes as a tree of game objects and puts the Animator on its
 * root. Build creates the hips and spine, then hangs the head and arms on the spine and the legs
 * on the hips, each piece going through Part. The names given to the joints form the paths in the
 * header, which the clips use to find them, so a renamed or re-parented joint loses its animation.
 */
#include "Scenes/Character/CharacterFigure.h"

#include <memory>

#include "Scenes/Character/CharacterAnimations.h"
#include "Scenes/Character/FigureMeshes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using engine::GameObject;
using engine::Material;
using engine::Mesh;

namespace {

// Made once per Build, so pieces of one figure with the same look share a material, and changing
// it recolours them together.
struct Palette {
    std::shared_ptr<Material> skin;
    std::shared_ptr<Material> suit;
    std::shared_ptr<Material> cap;
    std::shared_ptr<Material> lens;
};

std::shared_ptr<Material> Paint(const char* name, const glm::vec3& srgb, float smoothness) {
    auto material = Material::Create("Standard", name);
    material->SetColor(glm::vec4(srgb, 1.0f));
    material->SetSmoothness(smoothness);
    return material;
}

Palette MakePalette() {
    return Palette{
        Paint("Swimmer Skin", {0.96f, 0.76f, 0.62f}, 0.25f),
        Paint("Swimmer Suit", {0.0f, 0.74f, 0.86f}, 0.55f),
        Paint("Swimmer Cap", {1.0f, 0.80f, 0.08f}, 0.7f),
        Paint("Swimmer Goggles", {1.0f, 0.24f, 0.58f}, 0.9f),
    };
}

// A child of parent placed at localPosition, drawing mesh (if any) with material.
GameObject* Part(GameObject* parent, const char* name, const glm::vec3& localPosition, std::shared_ptr<Mesh> mesh,
                 const std::shared_ptr<Material>& material) {
    // A piece follows its parent's kind, which lets Build serve templates and live objects alike.
    GameObject* part = parent->isTemplate() ? GameObject::CreateTemplate(name) : GameObject::Create(name);
    part->transform()->SetParent(parent->transform(), false);
    part->transform()->SetLocalPosition(localPosition);
    if (mesh) {
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    return part;
}

// The head's origin is the neck joint, and everything else here is its child and turns with it.
// The cap's top is at 0.95 + 0.05 + 0.47 + 0.235 + 0.1 = 1.805, which gives the figure its height.
void BuildHead(GameObject* spine, const Palette& p) {
    GameObject* head = Part(spine, "Head", {0.0f, 0.47f, 0.0f}, FigureMeshes::Capsule(0.05f, -0.03f, 0.1f), p.skin);
    Part(head, "Face", {0.0f, 0.19f, 0.01f}, FigureMeshes::Ellipsoid({0.118f, 0.13f, 0.122f}, {0, 0, 0}), p.skin);
    Part(head, "SwimCap", {0.0f, 0.235f, 0.0f}, FigureMeshes::Ellipsoid({0.128f, 0.1f, 0.13f}, {0, 0, 0}), p.cap);
    Part(head, "Nose", {0.0f, 0.17f, 0.13f}, FigureMeshes::Ellipsoid({0.018f, 0.022f, 0.02f}, {0, 0, 0}), p.skin);
    for (float side : {-1.0f, 1.0f})
        Part(head, side < 0 ? "Goggle.L" : "Goggle.R", {side * 0.048f, 0.205f, 0.112f},
             FigureMeshes::Ellipsoid({0.036f, 0.027f, 0.018f}, {0, 0, 0}), p.lens);
}

void BuildArm(GameObject* spine, float side, const Palette& p) {
    const bool left = side < 0.0f;
    GameObject* upper = Part(spine, left ? "UpperArm.L" : "UpperArm.R", {side * 0.205f, 0.42f, 0.0f},
                             FigureMeshes::Capsule(0.05f, -0.3f, 0.02f), p.skin);
    // Arms hang a little away from the body (a positive roll lifts +x).
    upper->transform()->SetLocalEulerAngles({0.0f, 0.0f, side * 7.0f});
    // The elbow sits at -0.28 while the upper arm's mesh runs on to -0.3; the overlap hides a gap
    // when the arm bends. The knee is built the same way.
    GameObject* lower = Part(upper, left ? "LowerArm.L" : "LowerArm.R", {0.0f, -0.28f, 0.0f},
                             FigureMeshes::Capsule(0.043f, -0.26f, 0.0f), p.skin);
    Part(lower, left ? "Hand.L" : "Hand.R", {0.0f, -0.29f, 0.0f},
         FigureMeshes::Ellipsoid({0.035f, 0.06f, 0.045f}, {0, 0, 0}), p.skin);
}

// Legs hang from the hips, not the spine, so leaning the upper body leaves the feet in place.
void BuildLeg(GameObject* hips, float side, const Palette& p) {
    const bool left = side < 0.0f;
    GameObject* upper = Part(hips, left ? "UpperLeg.L" : "UpperLeg.R", {side * 0.095f, -0.07f, 0.0f},
                             FigureMeshes::Capsule(0.07f, -0.44f, 0.04f), p.skin);
    GameObject* lower = Part(upper, left ? "LowerLeg.L" : "LowerLeg.R", {0.0f, -0.42f, 0.0f},
                             FigureMeshes::Capsule(0.056f, -0.4f, 0.0f), p.skin);
    // The box reaches from 0.055 behind the ankle to 0.165 ahead of it. Its sole stands at 0.95 -
    // 0.07 - 0.42 - 0.39 - 0.06 = 0.01 above the root's origin.
    Part(lower, left ? "Foot.L" : "Foot.R", {0.0f, -0.39f, 0.0f},
         FigureMeshes::Box({0.09f, 0.06f, 0.22f}, {0.0f, -0.03f, 0.055f}), p.skin);
}

}  // namespace

engine::Animator* CharacterFigure::Build(GameObject* root) {
    const Palette p = MakePalette();
    GameObject* hips = Part(root, "Hips", {0.0f, kHipsHeight, 0.0f},
                            FigureMeshes::Ellipsoid({0.165f, 0.13f, 0.115f}, {0.0f, -0.03f, 0.0f}), p.suit);
    // Widened to 0.168 and flattened to 0.111, close to the hips' 0.165 and 0.115, so the suit
    // reads as one body.
    GameObject* spine = Part(hips, "Spine", {0.0f, 0.05f, 0.0f}, FigureMeshes::Capsule(0.15f, -0.02f, 0.46f, 1.12f, 0.74f),
                             p.suit);
    BuildHead(spine, p);
    for (float side : {-1.0f, 1.0f}) {
        BuildArm(spine, side, p);
        BuildLeg(hips, side, p);
    }
    // Reuses an Animator already on root. The pieces are added anew on each call, though, so build
    // a root just once.
    auto* animator = root->GetOrAddComponent<engine::Animator>();
    animator->SetController(CharacterAnimations::Controller());
    return animator;
}

GameObject* CharacterFigure::CreateTemplate(const std::string& name) {
    GameObject* root = GameObject::CreateTemplate(name);
    Build(root);
    return root;
}
