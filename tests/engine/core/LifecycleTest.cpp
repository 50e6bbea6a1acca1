/*
 * Checks when the engine calls a component's callbacks and when destroyed objects really go. Tests
 * drive the engine by hand with Step or RunFrames and read the result from the recorder's journal,
 * from counters or from Ref handles, which turn false once their object is destroyed. Frame
 * lengths are chosen against the 0.02 s fixed step, so the number of FixedUpdate calls is known
 * beforehand. The last test covers the order in which engine modules shut down.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

using namespace engine;

TEST_F(CoreTest, StartRunsOnceBeforeTheFirstUpdate) {
    Recorder* r = MakeRecorder("a");
    r->journal = &journal;
    eng.RunFrames(2, 0.004f);  // too short for a fixed step
    // Awake/OnEnable ran before the journal was attached; from then on:
    std::vector<std::string> expected = {"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(CoreTest, AwakeWaitsUntilTheObjectIsActive) {
    GameObject* go = GameObject::Create("inactive");
    // The object must be inactive before the component is added; that leaves time to attach the
    // journal and label, so Awake is recorded here.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    r->label = "r";
    eng.Step(0.01f);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(journal.back(), "r:OnDisable");
}

TEST_F(CoreTest, DisabledComponentIsNotStartedOrUpdated) {
    Recorder* r = MakeRecorder("a");
    r->SetEnabled(false);
    // Drops the OnDisable entry just made, so that the journal shows only what the frames add.
    journal.clear();
    eng.RunFrames(3, 0.004f);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    eng.Step(0.004f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(CoreTest, FixedStepsFollowTheScaledClock) {
    Recorder* r = MakeRecorder("a");
    eng.Step(0.01f);  // starts it
    journal.clear();
    // The 0.01 s left from the first step makes 0.11 s; five fixed steps use up 0.10 s and 0.01 s
    // is carried on.
    eng.Step(0.1f);   // five 0.02 s steps owed
    EXPECT_EQ(CountOf("a:FixedUpdate"), 5);
    Time::SetTimeScale(0.5f);
    journal.clear();
    eng.Step(0.1f);
    EXPECT_EQ(CountOf("a:FixedUpdate"), 3);  // 0.01 s carried + 0.05 s of game time
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    // A stopped clock owes no fixed steps, yet Update still runs once per frame.
    Time::SetTimeScale(0.0f);
    journal.clear();
    eng.Step(0.1f);
    EXPECT_EQ(CountOf("a:FixedUpdate"), 0);
    EXPECT_EQ(CountOf("a:Update"), 1);
    (void)r;
}

TEST_F(CoreTest, OrdinaryDestroyWaitsForTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("victim");
    Ref<GameObject> ref(go);
    Destroy(go);
    EXPECT_TRUE(ref);  // still there for the rest of this frame
    eng.Step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(CoreTest, ImmediateDestroyTakesChildrenAtOnce) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    Recorder* r = MakeRecorder("c", child);
    Ref<GameObject> childRef(child);
    Ref<Recorder> recRef(r);
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    // Destroying the parent reaches the child's components as well, and their OnDestroy has run by
    // the time the call returns.
    EXPECT_EQ(journal.back(), "c:OnDestroy");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    eng.Step(0.01f);  // nothing left to run, nothing crashes
}

TEST_F(CoreTest, DestroyedEntriesReadAsNoneInLists) {
    std::vector<Ref<GameObject>> list;
    for (int i = 0; i < 4; ++i) list.emplace_back(GameObject::Create("o" + std::to_string(i)));
    // One entry goes at once and one at the end of the frame. The list keeps its four slots either
    // way, and both dead ones read as none.
    DestroyImmediate(list[1].get());
    Destroy(list[3].get());
    eng.Step(0.01f);
    std::vector<bool> alive;
    for (auto& r : list) alive.push_back(static_cast<bool>(r));
    EXPECT_EQ(alive, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(list[1] == list[3]);  // both none
    EXPECT_EQ(list[1].get(), nullptr);
}

TEST_F(CoreTest, DestroyingAComponentLeavesTheObject) {
    Recorder* r = MakeRecorder("a");
    GameObject* go = r->gameObject();
    Destroy(r);
    eng.Step(0.01f);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(CoreTest, ObjectDestroyingItselfDuringUpdateIsSafe) {
    struct SelfDestroyer : Behaviour<SelfDestroyer> {
        void Update() override {
            // The component is still inside its own Update here, so its memory has to outlast the
            // call for the write that follows. The second frame shows that the engine carries on
            // without it.
            DestroyImmediate(gameObject());
            ran = true;  // memory still valid until the end of the frame
        }
        bool ran = false;
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(s);
    eng.RunFrames(2, 0.01f);
    EXPECT_FALSE(ref);
}

namespace {

// Overrides its callbacks out of the base's reach.
class HiddenUpdater : public Behaviour<HiddenUpdater> {
public:
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;

private:
    // These are private, so whatever decides which components get frame callbacks must not depend
    // on being able to name them from outside the class.
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override { ++fixedUpdates; }
};

// Has no frame callbacks of its own...
class QuietBase : public Behaviour<QuietBase> {};
// ...but a class below it adds one.
class LoudChild : public QuietBase {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

}  // namespace

TEST_F(CoreTest, FrameCallbacksRunWhereverTheyAreDeclared) {
    auto* hidden = GameObject::Create("hidden")->AddComponent<HiddenUpdater>();
    auto* child = GameObject::Create("child")->AddComponent<LoudChild>();
    GameObject::Create("quiet")->AddComponent<QuietBase>();
    // Frames exactly one fixed step long give one FixedUpdate each, so all three counters must
    // agree.
    eng.RunFrames(3, Time::kFixedStep);
    EXPECT_EQ(hidden->updates, 3);
    EXPECT_EQ(hidden->lateUpdates, 3);
    EXPECT_EQ(hidden->fixedUpdates, 3);
    EXPECT_EQ(child->updates, 3);
    // Copies take part the same way (their counts start from the original's).
    auto* copy = Instantiate(hidden->gameObject())->GetComponent<HiddenUpdater>();
    eng.RunFrames(2, Time::kFixedStep);
    EXPECT_EQ(copy->updates, 3 + 2);
    EXPECT_EQ(copy->fixedUpdates, 3 + 2);
}

// The interface's GL objects must go while the render system's context is there.
TEST(EngineModules, ShutDownLastAddedFirst) {
    struct Named final : EngineModule {
        Named(std::string n, std::vector<std::string>& o) : name(std::move(n)), order(o) {}
        void Shutdown() override { order.push_back(name); }
        std::string name;
        std::vector<std::string>& order;
    };
    // Lives outside the block because the modules hold a reference to it and write to it while the
    // engine is being torn down.
    std::vector<std::string> order;
    {
        Engine eng;
        for (const char* name : {"input", "render", "interface"}) eng.AddModule(std::make_shared<Named>(name, order));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"interface", "render", "input"}));
}
