/*
 * Gives the core tests an engine and a component that writes down its lifecycle callbacks. Each
 * callback adds "label:callback" to a journal owned by the fixture, and tests compare that journal
 * with the order they expect or count entries in it.
 */
#pragma once

#include <string>
#include <vector>

#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"

// Records the callbacks it receives into a shared journal.
class Recorder : public engine::Behaviour<Recorder> {
public:
    // While this is null, callbacks go unrecorded. Copies made by Instantiate carry the same
    // pointer and so write to the same journal.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int setting = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

class CoreTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    engine::Engine eng;

    Recorder* MakeRecorder(const std::string& label, engine::GameObject* on = nullptr) {
        engine::GameObject* go = on ? on : engine::GameObject::Create(label);
        // On an active object, Awake and OnEnable run inside AddComponent, before the journal is
        // attached, so they leave no entry.
        auto* r = go->AddComponent<Recorder>();
        r->journal = &journal;
        r->label = label;
        return r;
    }
    int CountOf(const std::string& entry) const {
        int n = 0;
        for (auto& e : journal) n += e == entry ? 1 : 0;
        return n;
    }
    LogCapture capturedLog;
};
