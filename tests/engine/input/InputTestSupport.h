/*
 * Shared fixture for the input tests: it owns an engine, starts the input system on it and feeds
 * simulated events in. Press and Release queue an event, and Frame makes it visible to queries.
 */
#pragma once

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace input_test {

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;

// An engine with a running input system and no window.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = InputSystem::Init();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests may use the
        // pointer unchecked.
        ASSERT_NE(input, nullptr);
    }

    void Frame(float deltaSeconds = 1.0f / 60.0f) { eng.Step(deltaSeconds); }

    static void Press(KeyCode key) { InputSystem::SimulateKey(key, true); }
    static void Release(KeyCode key) { InputSystem::SimulateKey(key, false); }

    engine::Engine eng;
    InputSystem* input = nullptr;
    LogCapture capturedLog;
};

}  // namespace input_test
