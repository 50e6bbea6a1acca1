#include "engine/ads/AdBanner.h"

#include "engine/core/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr glm::vec2 kStripSize{820.0f, 110.0f};

GameObject* AddChild(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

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
    canvas->SetSortingOrder(kSortingOrder);
    DontDestroyOnLoad(root);

    const glm::vec2 edge = position == BannerPosition::TopCenter ? glm::vec2(0.5f, 0.0f) : glm::vec2(0.5f, 1.0f);
    GameObject* strip = AddChild(root, "Banner");
    strip->AddComponent<RectTransform>()->Pin(edge, {0.0f, 0.0f}, kStripSize);
    auto* background = strip->AddComponent<Image>();
    background->SetColor({0.96f, 0.96f, 0.94f, 0.97f});
    background->SetCornerRadius(6.0f);

    GameObject* tag = AddChild(strip, "Tag");
    tag->AddComponent<RectTransform>()->Pin({0.0f, 0.5f}, {18.0f, 0.0f}, {74.0f, 42.0f});
    auto* tagImage = tag->AddComponent<Image>();
    tagImage->SetColor({0.98f, 0.78f, 0.18f, 1.0f});
    tagImage->SetCornerRadius(6.0f);
    tagImage->SetRaycastTarget(false);
    AddLabel(tag, "TagText", "AD", 26.0f, {0.15f, 0.12f, 0.05f, 1.0f}, {0.0f, 0.0f}, {74.0f, 42.0f});

    AddLabel(strip, "Title", "Advertisement", 40.0f, {0.2f, 0.22f, 0.26f, 1.0f}, {20.0f, -14.0f}, {640.0f, 50.0f});
    AddLabel(strip, "Note", "desktop test banner", 24.0f, {0.45f, 0.47f, 0.5f, 1.0f}, {20.0f, 28.0f}, {640.0f, 30.0f});

    root->SetActive(false);
    canvas_ = root;
}

AdBanner::~AdBanner() {
    if (canvas_ && Engine::Exists()) Destroy(canvas_.get());
}

void AdBanner::SetShown(bool shown) {
    if (canvas_) canvas_->SetActive(shown);
}

bool AdBanner::shown() const { return canvas_ && canvas_->activeSelf(); }

}  // namespace engine
