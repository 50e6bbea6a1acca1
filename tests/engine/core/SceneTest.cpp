/*
 * Registers two small scenes and checks when a switch between them takes effect, what survives it
 * and how a background load reports progress. LoadNow sets up the starting scene at once, while
 * LoadScene and LoadSceneAsync need engine steps to finish. Ref handles show which objects died
 * with the old scene.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Reads a setting in Awake: it must already hold its scene value.
class Configured : public Behaviour<Configured> {
public:
    int value = 0;
    // Starts at -1 to tell an Awake that never ran from one that ran too early and saw 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

void RegisterTestScenes(int preloadItems) {
    SceneManager::Register("First", {[] { GameObject::Create("FirstObject"); }, {}});
    SceneDefinition second;
    second.build = [] {
        auto* c = GameObject::Create("SecondObject")->AddComponent<Configured>();
        // Set after AddComponent has returned, so Awake can see 7 only if it is put off until the
        // build function is through.
        c->value = 7;
    };
    // Empty items do no work; their number sets how many steps the loading progress is divided
    // into.
    for (int i = 0; i < preloadItems; ++i) second.preload.push_back([] {});
    SceneManager::Register("Second", second);
}

}  // namespace

TEST_F(CoreTest, LoadSceneSwitchesAtTheEndOfTheFrameKeepingPersistentObjects) {
    RegisterTestScenes(0);
    eng.scenes().LoadNow("First");
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> first(GameObject::Find("FirstObject"));
    ASSERT_TRUE(first);

    SceneManager::LoadScene("Second");
    EXPECT_TRUE(first);  // not before the end of the frame
    eng.Step(0.01f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    auto* c = GameObject::Find("SecondObject")->GetComponent<Configured>();
    EXPECT_EQ(c->seenInAwake, 7);  // Awake ran after the scene's data was in place
}

TEST_F(CoreTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    RegisterTestScenes(3);
    eng.scenes().LoadNow("First");
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        eng.Step(0.01f);
        progress.push_back(op->progress());
    }
    // One preload item is done per frame and the three share 0.9, so progress goes 0.3, 0.6, 0.9
    // and then stays while activation is held back.
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");

    op->allowSceneActivation = true;
    eng.Step(0.01f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(CoreTest, UnknownSceneIsAnErrorNotACrash) {
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // The frame end is where a requested switch would happen, so stepping shows that the refused
    // requests leave nothing harmful behind.
    eng.Step(0.01f);
    EXPECT_TRUE(Debug::Contains("Nowhere", LogLevel::Error));
}

TEST_F(CoreTest, TemplatesDieWithTheirScene) {
    RegisterTestScenes(0);
    eng.scenes().LoadNow("First");
    // Created while "First" is active and not marked persistent, so the switch takes it along.
    Ref<GameObject> templ(GameObject::CreateTemplate("T"));
    SceneManager::LoadScene("Second");
    eng.Step(0.01f);
    EXPECT_FALSE(templ);
}
