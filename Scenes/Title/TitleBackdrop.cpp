#include "Scenes/Title/TitleBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace {

using engine::UIFactory;

// Everything is placed by fractions of the screen, so that the hall fills
// a wide phone held sideways and an upright one alike.
constexpr float kWaterTop = 0.8f;  // of the screen's height
constexpr int kTileColumns = 16;
constexpr int kTileRows = 4;
constexpr int kLights = 6;

// An image between two fractions of its parent (min and max corners), grown
// by size units; corners equal in x or y give a line of that many units.
engine::Image* Span(engine::GameObject* parent, const char* name, const glm::vec4& color, const glm::vec2& min,
                    const glm::vec2& max, const glm::vec2& size, float cornerRadius = 0.0f) {
    engine::Image* image = UIFactory::Image(parent, name, color, {0.5f, 0.5f}, {0.0f, 0.0f}, size, cornerRadius);
    image->rectTransform()->SetAnchors(min, max);
    image->SetRaycastTarget(false);
    return image;
}

void TileLines(engine::GameObject* water) {
    const glm::vec4 grout{0.75f, 0.93f, 1.0f, 0.10f};
    for (int i = 1; i < kTileColumns; ++i) {
        const float x = static_cast<float>(i) / kTileColumns;
        Span(water, "GroutV", grout, {x, 0.0f}, {x, 1.0f}, {3.0f, 0.0f});
    }
    for (int i = 1; i < kTileRows; ++i) {
        const float y = static_cast<float>(i) / kTileRows;
        Span(water, "GroutH", grout, {0.0f, y}, {1.0f, y}, {0.0f, 3.0f});
    }
}

void LaneLines(engine::GameObject* water) {
    const glm::vec4 lane{0.02f, 0.10f, 0.28f, 0.55f};
    for (float x : {0.1875f, 0.5f, 0.8125f}) {
        engine::Image* line = Span(water, "Lane", lane, {x, 0.0f}, {x, 1.0f}, {28.0f, -40.0f}, 14.0f);
        line->rectTransform()->SetAnchoredPosition({0.0f, 20.0f});  // from 40 units below the edge
    }
}

void Glints(engine::GameObject* water) {
    const glm::vec4 glint{1.0f, 1.0f, 1.0f, 0.07f};
    // Left and right as fractions of the width, the middle as a fraction of the height, the height in units.
    const glm::vec4 spots[] = {{0.07f, 0.29f, 0.30f, 18}, {0.43f, 0.59f, 0.50f, 14}, {0.72f, 0.92f, 0.26f, 16},
                               {0.27f, 0.41f, 0.71f, 12}, {0.61f, 0.79f, 0.80f, 14}, {0.85f, 0.97f, 0.60f, 12}};
    for (const glm::vec4& s : spots)
        Span(water, "Glint", glint, {s.x, s.z}, {s.y, s.z}, {0.0f, s.w}, s.w * 0.5f)->SetEdgeSoftness(10.0f);
}

void CeilingLights(engine::GameObject* canvas) {
    constexpr float kHeight = 180.0f;  // units below the top
    for (int i = 0; i < kLights; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / kLights;
        engine::Image* glow =
            Span(canvas, "LightGlow", {1.0f, 0.92f, 0.7f, 0.10f}, {x, 0.0f}, {x, 0.0f}, {150.0f, 60.0f}, 30.0f);
        glow->SetEdgeSoftness(40.0f);
        glow->rectTransform()->SetAnchoredPosition({0.0f, kHeight});
        Span(canvas, "Light", {1.0f, 0.95f, 0.82f, 0.85f}, {x, 0.0f}, {x, 0.0f}, {100.0f, 14.0f}, 7.0f)
            ->rectTransform()
            ->SetAnchoredPosition({0.0f, kHeight});
    }
}

}  // namespace

void TitleBackdrop::Build(engine::GameObject* canvas) {
    UIFactory::Panel(canvas, "Hall", {0.03f, 0.06f, 0.14f, 1.0f});
    CeilingLights(canvas);
    // The pool's edge and water, across the whole width.
    engine::Image* edge = Span(canvas, "Edge", {0.80f, 0.84f, 0.88f, 1.0f}, {0.0f, kWaterTop}, {1.0f, kWaterTop}, {0.0f, 24.0f});
    edge->rectTransform()->SetPivot({0.5f, 1.0f});
    engine::Image* water =
        Span(canvas, "Water", {0.06f, 0.42f, 0.66f, 1.0f}, {0.0f, kWaterTop}, {1.0f, 1.0f}, {0.0f, 0.0f});
    TileLines(water->gameObject());
    LaneLines(water->gameObject());
    Glints(water->gameObject());
}
