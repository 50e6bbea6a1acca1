/*
 * Builds a labelled test strip for adverts out of ordinary interface objects. The constructor
 * makes the whole tree, a root with its own canvas and the strip, tag and texts beneath it, and
 * leaves it hidden. Showing and hiding switch only the root, and the rest follows as its children.
 * The root survives scene changes, so the destructor has to remove it.
 */
#include "engine/ads/AdBanner.h"

#include "engine/core/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Units of a canvas whose shorter side is 1080: a real banner is 320 x 50 dp,
// which is this on a phone 360 dp across and less on any wider one, so a
// layout that keeps clear of the stand-in keeps clear of the banner.
constexpr glm::vec2 kStripSize{960.0f, 150.0f};

GameObject* AddChild(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The offset is measured from the middle of the parent. Labels take no raycasts, so they do not
// catch the pointer themselves.
void AddLabel(GameObject* strip, const char* name, const std::string& text, float size, const glm::vec4& color,
              const glm::vec2& offset, const glm::vec2& box) {
    GameObject* label = AddChild(strip, name);
    label->AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, offset, box);
    auto* t = label->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetWrap(false);
    t->SetRaycastTarget(false);
}

}  // namespace

AdBanner::AdBanner(BannerPosition position) {
    GameObject* root = GameObject::Create("AdBanner");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::Expand);
    // kStripSize is in these units: another reference resolution would change the strip's size on
    // screen.
    canvas->SetReferenceResolution({1080.0f, 1080.0f});
    canvas->SetSortingOrder(kSortingOrder);
    DontDestroyOnLoad(root);

    // Anchors run from 0 at the top to 1 at the bottom, with 0.5 centring the strip across the
    // screen.
    const glm::vec2 edge = position == BannerPosition::TopCenter ? glm::vec2(0.5f, 0.0f) : glm::vec2(0.5f, 1.0f);
    GameObject* strip = AddChild(root, "Banner");
    strip->AddComponent<RectTransform>()->Pin(edge, {0.0f, 0.0f}, kStripSize);
    auto* background = strip->AddComponent<Image>();
    background->SetColor({0.96f, 0.96f, 0.94f, 0.97f});
    background->SetCornerRadius(6.0f);

    GameObject* tag = AddChild(strip, "Tag");
    tag->AddComponent<RectTransform>()->Pin({0.0f, 0.5f}, {24.0f, 0.0f}, {100.0f, 56.0f});
    auto* tagImage = tag->AddComponent<Image>();
    tagImage->SetColor({0.98f, 0.78f, 0.18f, 1.0f});
    tagImage->SetCornerRadius(6.0f);
    tagImage->SetRaycastTarget(false);
    AddLabel(tag, "TagText", "AD", 36.0f, {0.15f, 0.12f, 0.05f, 1.0f}, {0.0f, 0.0f}, {100.0f, 56.0f});

    // As y grows downward, the title at -20 stands above the note at 38. Both are shifted 30 to
    // the right, away from the tag at the left end.
    AddLabel(strip, "Title", "Advertisement", 54.0f, {0.2f, 0.22f, 0.26f, 1.0f}, {30.0f, -20.0f}, {700.0f, 68.0f});
    AddLabel(strip, "Note", "desktop test banner", 32.0f, {0.45f, 0.47f, 0.5f, 1.0f}, {30.0f, 38.0f}, {700.0f, 40.0f});

    // Hidden until SetShown(true), so creating a banner does not display it.
    root->SetActive(false);
    canvas_ = root;
}

AdBanner::~AdBanner() {
    // A banner can be destroyed after the engine has gone, when there is no longer anything to
    // carry out the Destroy.
    if (canvas_ && Engine::Exists()) Destroy(canvas_.get());
}

void AdBanner::SetShown(bool shown) {
    if (canvas_) canvas_->SetActive(shown);
}

// Reads the root's own active flag, the one SetShown sets, and gives false once the root is gone.
bool AdBanner::shown() const { return canvas_ && canvas_->activeSelf(); }

}  // namespace engine
