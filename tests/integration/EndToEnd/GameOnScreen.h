#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Scenes/GameFacilities.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameStageContext.h"
#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/internal/WindowInputTranslator.h"
#include "engine/platform/internal/SdlEventTranslator.h"
#include "engine/render/WindowSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

// A phone's screen in pixels, named for the test's name.
struct ScreenShape {
    const char* name;
    glm::ivec2 size;
};
inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name << " (" << shape.size.x << " x " << shape.size.y << ")";
}

// The whole game on the real engine, headless, in a window of a phone's
// size and density, driven the way a player drives it: fingers on the
// screen, the platform's back key, the mouse.
class GameOnScreenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameOnScreenTest() {
        GameStageContext::selectedStageIndex = 0;
    }
    ~GameOnScreenTest() override {
        engine::Screen::SetHeadlessDpi(engine::Screen::kDefaultDpi);
    }

    // size in pixels; touchOnly: a phone rather than a computer.
    void Start(glm::ivec2 size, bool touchOnly, bool developer = false, float dpi = 480.0f) {
        engine::WindowSettings window;
        window.width = size.x;
        window.height = size.y;
        window.headless = true;
        GameFacilities::Start(window, false);
        engine::InputSystem::Current()->SetTouchOnly(touchOnly);
        engine::Screen::SetHeadlessDpi(dpi);
        screen = glm::vec2(size);
        SceneRegistry::RegisterAll(developer);
    }
    void StartInStage(int stage) {
        GameStageContext::selectedStageIndex = stage;
        SceneRegistry::StartIn(SceneNames::kGameScene);
        ASSERT_TRUE(RunUntil([stage] { return StageLoaded(stage); }, 300));
    }

    void Frames(int n) { eng.RunFrames(n, kFrame); }
    bool RunUntil(const std::function<bool()>& done, int frames) { return eng.RunUntil(done, frames, kFrame); }

    static bool StageLoaded(int stageNo, int times = 1) {
        GameManager* gm = GameManager::Instance.get();
        int loads = 0;
        for (const engine::LogEntry& e : engine::Debug::Entries()) loads += e.message == "Loaded Stage: " + std::to_string(stageNo);
        return gm && gm->started() && !gm->isLoadingStage() && loads >= times;
    }

    // The active object of that name, under the active object named within
    // when one is given (a canvas: "Canvas Menu").
    static engine::GameObject* Named(const std::string& name, const std::string& within = "") {
        engine::GameObject* root = within.empty() ? nullptr : engine::GameObject::Find(within);
        if (!within.empty() && !root) return nullptr;
        if (!root) return engine::GameObject::Find(name);
        std::function<engine::GameObject*(engine::Transform*)> search = [&](engine::Transform* t) -> engine::GameObject* {
            for (int i = 0; i < t->childCount(); ++i) {
                engine::Transform* child = t->GetChild(i);
                if (!child->gameObject()->activeInHierarchy()) continue;
                if (child->gameObject()->name() == name) return child->gameObject();
                if (engine::GameObject* found = search(child)) return found;
            }
            return nullptr;
        };
        return search(root->transform());
    }
    static glm::vec2 CentreOf(const std::string& name, const std::string& within = "") {
        engine::GameObject* object = Named(name, within);
        EXPECT_NE(object, nullptr) << name << " in " << within;
        return object ? engine::RectTransform::ScreenRectOf(*object).center() : glm::vec2(-1.0f);
    }

    // A finger down and up at a point (pixels from the top-left corner), as
    // the window reports it: to the input system and to the interface.
    void Tap(const glm::vec2& point) {
        const glm::vec2 fromBottom(point.x, screen.y - point.y);
        engine::InputSystem::SimulateTouch(1, engine::TouchPhase::Began, fromBottom);
        engine::EventSystem::SimulatePointerDown(0, point);
        Frames(1);
        engine::InputSystem::SimulateTouch(1, engine::TouchPhase::Ended, fromBottom);
        engine::EventSystem::SimulatePointerUp(0, point);
        Frames(2);
    }
    // The platform's back key (Android's back button), as SDL sends it.
    void PressBack() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.type = type;
            event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
            const auto translated = engine::WindowInputTranslator::Translate(
                engine::SdlEventTranslator::Translate(event), engine::WindowInputTranslator::CurrentMetrics());
            ASSERT_TRUE(translated.has_value());
            engine::InputSystem::Current()->Enqueue(*translated);
            Frames(1);
        }
        Frames(1);
    }
    void Click(const std::string& name, const std::string& within = "") {
        engine::EventSystem::SimulateClick(CentreOf(name, within));
        Frames(2);
    }

    engine::Engine eng;
    glm::vec2 screen{0.0f};
    LogCapture capturedLog;
};
