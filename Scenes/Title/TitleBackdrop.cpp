#include "Scenes/Title/TitleBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace {

using engine::UIFactory;

constexpr float kWaterTop = 830.0f;  // canvas units from the top of 1080

void TileLines(engine::GameObject* water) {
    const glm::vec4 grout{0.75f, 0.93f, 1.0f, 0.10f};
    for (float x = 60.0f; x < 1920.0f; x += 120.0f)
        UIFactory::Image(water, "GroutV", grout, {0.0f, 0.0f}, {x, 0.0f}, {3.0f, 400.0f});
    for (float y = 50.0f; y < 400.0f; y += 100.0f)
        UIFactory::Image(water, "GroutH", grout, {0.0f, 0.0f}, {0.0f, y}, {1920.0f, 3.0f});
}

void LaneLines(engine::GameObject* water) {
    const glm::vec4 lane{0.02f, 0.10f, 0.28f, 0.55f};
    for (float x : {360.0f, 960.0f, 1560.0f})
        UIFactory::Image(water, "Lane", lane, {0.0f, 0.0f}, {x - 14.0f, 40.0f}, {28.0f, 400.0f}, 14.0f);
}

void Glints(engine::GameObject* water) {
    const glm::vec4 glint{1.0f, 1.0f, 1.0f, 0.07f};
    const glm::vec4 spots[] = {{140, 70, 420, 18}, {820, 120, 300, 14}, {1380, 60, 380, 16},
                               {520, 230, 260, 12}, {1180, 260, 340, 14}, {1640, 190, 220, 12}};
    for (const glm::vec4& s : spots)
        UIFactory::Image(water, "Glint", glint, {0.0f, 0.0f}, {s.x, s.y}, {s.z, s.w}, s.w * 0.5f)->SetEdgeSoftness(10.0f);
}

}  // namespace

void TitleBackdrop::Build(engine::GameObject* canvas) {
    UIFactory::Panel(canvas, "Hall", {0.03f, 0.06f, 0.14f, 1.0f});
    // Ceiling lights along the top.
    for (float x = 160.0f; x < 1920.0f; x += 320.0f) {
        UIFactory::Image(canvas, "LightGlow", {1.0f, 0.92f, 0.7f, 0.10f}, {0.0f, 0.0f}, {x - 90.0f, 150.0f}, {180.0f, 60.0f},
                         30.0f)
            ->SetEdgeSoftness(40.0f);
        UIFactory::Image(canvas, "Light", {1.0f, 0.95f, 0.82f, 0.85f}, {0.0f, 0.0f}, {x - 50.0f, 170.0f}, {100.0f, 14.0f}, 7.0f);
    }
    // The pool's edge and water.
    UIFactory::Image(canvas, "Edge", {0.80f, 0.84f, 0.88f, 1.0f}, {0.0f, 0.0f}, {0.0f, kWaterTop - 24.0f}, {1920.0f, 24.0f});
    engine::Image* water =
        UIFactory::Image(canvas, "Water", {0.06f, 0.42f, 0.66f, 1.0f}, {0.0f, 0.0f}, {0.0f, kWaterTop}, {1920.0f, 1080.0f - kWaterTop});
    water->SetRaycastTarget(false);
    TileLines(water->gameObject());
    LaneLines(water->gameObject());
    Glints(water->gameObject());
}
