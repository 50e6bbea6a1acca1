/*
 * Provides the scene that the game manager tests run in: stage documents on disk, a generator and
 * builder, a player, music and the user interface panels, all wired to one manager. The
 * constructor makes the manager last because it stores pointers to the other parts. It runs no
 * frame, so a test can still choose the stage, remove a part or change the documents before the
 * manager starts.
 */
#pragma once

#include "Support/GameTestSupport.h"
#include "Scripts/Game/AdController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Goal.h"
#include "Scripts/Game/SoundManager.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/ads/AdSdk.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"

// A small game scene on a store of its own: a game manager with its panels,
// a generator with a builder that builds floor tiles and the goal, a player
// with input and a capsule, a sound manager whose music clips are told apart
// by name, and a stage title.
class GameManagerTest : public GameTest {
protected:
    explicit GameManagerTest(int stages = 5) {
        resources.WriteStages(stages);
        engine::InputSystem::Init();
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        MakeSound();
        MakeWorld();
        MakeManager();
    }

    void MakeSound() {
        engine::GameObject* go = engine::GameObject::Create("SoundManager");
        sound = go->AddComponent<SoundManager>();
        sound->bgmSource = go->AddComponent<engine::AudioSource>();
        sound->sfxSource = go->AddComponent<engine::AudioSource>();
        // The clips are silent and alike except for their names, bgm0 to bgm3, so Music() can tell
        // which index was chosen.
        for (int i = 0; i < 4; ++i) {
            auto clip = engine::AudioClip::Create("bgm" + std::to_string(i), 1, 8000, std::vector<float>(800, 0.0f));
            sound->bgmClips.push_back(clip);
        }
    }

    void MakeWorld() {
        engine::GameObject* gen = engine::GameObject::Create("Generator");
        generator = gen->AddComponent<PoolMapGenerator>();
        generator->builder = gen->AddComponent<PoolMapBuilder>();
        // Built objects go under a root of their own, so that Built() can count them without the
        // generator or the player.
        buildRoot = engine::GameObject::Create("BuildRoot");
        generator->builder->buildRoot = buildRoot->transform();
        // Templates serve as prefabs here: the builder copies them, and they are not part of the
        // built stage themselves.
        generator->builder->floorPrefab = engine::GameObject::CreateTemplate("Floor");
        engine::GameObject* goal = engine::GameObject::CreateTemplate("Goal");
        goal->AddComponent<Goal>();
        generator->builder->goalPrefab = goal;

        player = engine::GameObject::Create("Player");
        player->SetTag("Player");
        input = player->AddComponent<engine::PlayerInput>();
        controller = player->AddComponent<engine::CharacterController>();
        thirdPerson = player->AddComponent<ThirdPersonController>();
        generator->builder->playerObject = player;
    }

    // Can be called again after the old manager is destroyed, which gives a manager that has not
    // started yet in the same world. It makes new panels and replaces gm and stageTitle, so
    // pointers to the old ones must not be kept.
    void MakeManager() {
        engine::GameObject* go = engine::GameObject::Create("GameManager");
        gm = go->AddComponent<GameManager>();
        auto panel = [](const char* name) { return engine::GameObject::Create(name); };
        gm->generator = generator;
        gm->canvasBlack = panel("Black");
        gm->canvasUI_Mobile = panel("Mobile");
        gm->canvasMenu = panel("Menu");
        gm->canvasGameClear = panel("Clear");
        gm->playerInput = input;
        gm->characterController = controller;
        gm->thirdPersonController = thirdPerson;
        engine::GameObject* titleObject = panel("StageTitle");
        stageTitle = titleObject->AddComponent<StageTitleUI>();
        stageTitle->canvasGroup = titleObject->AddComponent<engine::CanvasGroup>();
        engine::GameObject* label = panel("StageText");
        stageTitle->stageText = label->AddComponent<engine::Text>();
        gm->stageTitleUI = stageTitle;
    }

    // Runs until the stage load ends (the first frame runs the start).
    void LoadToEnd() {
        // Before the start has run no load is in progress, and the wait below would end at once
        // without this frame.
        Frames(1);
        ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    }
    // Counts direct children only, so an object counts once whatever it holds.
    int Built() const { return buildRoot->transform()->childCount(); }
    std::string Music() const {
        auto* clip = sound->bgmSource->clip().get();
        return clip ? clip->name() : "";
    }
    // Press and release take a frame each, so the next call is seen as a new press and one call
    // switches the menu once.
    void PressEscape() {
        engine::InputSystem::SimulateKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::InputSystem::SimulateKey(engine::KeyCode::Escape, false);
        Frames(1);
    }

    TempResources resources;
    // Plain pointers into the scene, which the fixture does not delete. After a test destroys an
    // object, its pointer here must not be used until it is set again.
    SoundManager* sound = nullptr;
    PoolMapGenerator* generator = nullptr;
    engine::GameObject* buildRoot = nullptr;
    engine::GameObject* player = nullptr;
    engine::PlayerInput* input = nullptr;
    engine::CharacterController* controller = nullptr;
    ThirdPersonController* thirdPerson = nullptr;
    GameManager* gm = nullptr;
    StageTitleUI* stageTitle = nullptr;
};
