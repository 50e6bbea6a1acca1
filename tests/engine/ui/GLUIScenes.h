#pragma once

#include <imgui/imgui.h>

#include "Support/UITestSupport.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/DebugGUI.h"
#include "engine/ui/DebugPanels.h"
#include "engine/ui/Font.h"

// Interfaces the GL tests draw; the canvases' layouts assume the window
// sizes named.
namespace ui_test {

// At 960 x 540: a dimmed screen with a card of a title, a hint, a button, a
// progress bar at 60 % and a textured badge.
inline void BuildTitlePanel() {
    GameObject* canvas = UIFactory::Canvas("Canvas Title");  // 960 x 540: half the reference, 0.5 px per unit
    GameObject* screen = UIFactory::Panel(canvas, "Dim");
    GameObject* card = UIFactory::Card(screen, "Card", {0.5f, 0.5f}, {0, 0}, {1200, 760});
    engine::Text* title = UIFactory::Label(card, "Title", "POOL HALL", 120.0f);
    title->SetFont(engine::Font::DefaultBold());
    title->rectTransform()->Pin({0.5f, 0.0f}, {0, 60}, {1100, 180});
    engine::Text* line = UIFactory::Label(card, "Hint", "Choose a stage and dive in — 3 pools await", 40.0f);
    line->rectTransform()->Pin({0.5f, 0.0f}, {0, 250}, {1100, 60});
    UIFactory::Button(card, "Start", "START", {0.5f, 0.0f}, {0, 360});
    engine::Slider* bar = UIFactory::ProgressBar(card, "Loading", {0.5f, 1.0f}, {0, -90}, {1000, 40});
    bar->SetValue(0.6f);
    // A textured badge in the card's top-left corner: yellow over red (rows run from the bottom).
    auto badge = engine::Texture2D::Create(2, 2, false, "Badge");
    badge->SetFilterMode(engine::FilterMode::Point);
    for (int x = 0; x < 2; ++x) {
        badge->SetPixel(x, 0, engine::Color32(220, 40, 40, 255));
        badge->SetPixel(x, 1, engine::Color32(255, 220, 0, 255));
    }
    UIFactory::Image(card, "Badge", glm::vec4(1.0f), {0.0f, 0.0f}, {40, 40}, {120, 120}, 24.0f)->SetTexture(badge);
}

// A design-time panel of ImGui at (500, 100), 300 x 200 pixels.
inline void AddGeneratorPanel() {
    engine::DebugPanels::Add([] {
        ImGui::SetNextWindowPos(ImVec2(500, 100));
        ImGui::SetNextWindowSize(ImVec2(300, 200));
        ImGui::Begin("Generator");
        ImGui::Text("rooms: %d", 12);
        ImGui::Button("Generate");
        ImGui::End();
    });
}

// An immediate-mode debug line at the top left.
inline void AddPlayerLabel() {
    engine::DebugGUI::AddCallback([] {
        engine::DebugGUI::Label(Rect(10, 10, 800, 50), "Player x:3, z:7, y:0.00, level:0, node:2, roomType:Normal");
    });
}

// At 1200 x 540, a 20:9 phone held sideways: the stick and two touch
// buttons in the lower corners, a stage banner at the top whose right half
// is faded to half. Gives the canvas.
inline GameObject* BuildPhoneControls() {
    GameObject* canvas = UIFactory::Canvas("Canvas UI Mobile");
    UIFactory::Stick(canvas, "Move", {0.0f, 1.0f}, {80, -80}, 300.0f);
    UIFactory::TouchButton(canvas, "Jump", "JUMP", {1.0f, 1.0f}, {-80, -80}, 200.0f);
    UIFactory::TouchButton(canvas, "Ride", "E", {1.0f, 1.0f}, {-320, -120}, 150.0f);
    GameObject* banner = UIFactory::Element(canvas, "Stage Title", {0.5f, 0.0f}, {0, 60}, {1200, 200});
    UIFactory::Label(banner, "Full", "STAGE 3", 110.0f)->rectTransform()->Pin({0.0f, 0.5f}, {0, 0}, {600, 200});
    GameObject* faded = UIFactory::Element(banner, "Faded", {1.0f, 0.5f}, {0, 0}, {600, 200});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    UIFactory::Label(faded, "Half", "STAGE 3", 110.0f);
    return canvas;
}

}  // namespace ui_test
