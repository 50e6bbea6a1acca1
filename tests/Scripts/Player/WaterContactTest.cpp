/*
 * Checks the water sounds and the step timer by calling the controller's trigger handlers directly
 * and listening to the rendered audio. Each Step sets the movement input, hands over one contact
 * and compares the effects heard; the engine is not stepped in between, so the timer moves only
 * with the contacts.
 */
#include "PlayerTestSupport.h"
#include "Support/SoundTestSupport.h"

namespace player_test {
namespace {

// The player with a sound manager whose effects can be told apart by ear,
// and a water volume far away whose contacts the tests hand over directly,
// one physics step of 0.02 s each.
class WaterTest : public PlayerTest {
protected:
    // The audio module joins before SetUp creates the listener and the sound manager.
    WaterTest() {
        audio = engine::AudioSystem::CreateLoopback(kRate);
        eng.AddModule(audio);
    }
    void SetUp() override {
        PlayerTest::SetUp();
        GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
        sound = ToneSoundManager();
        water = GameObject::Create("Water");
        water->SetTag("Water");
        water->transform()->SetPosition({80.0f, 0.0f, 80.0f});
        auto* box = water->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        waterCollider = box;
        Frame(0.02f);
        audio->RenderLoopback(kWindow);
    }

public:
    // Public because the free operator+= below names Step from outside the class.
    enum class Contact { Enter, Stay, Exit };
    struct Step {
        Contact contact;
        bool moving;
        std::vector<int> heard;
        const char* why;
    };
    void Run(const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            // Written before the contact, since the handler looks at the movement to decide
            // whether the step timer runs.
            inputs->move = s.moving ? glm::vec2(0.0f, 1.0f) : glm::vec2(0.0f);
            if (s.contact == Contact::Enter) controller->OnTriggerEnter(waterCollider);
            if (s.contact == Contact::Stay) controller->OnTriggerStay(waterCollider);
            if (s.contact == Contact::Exit) controller->OnTriggerExit(waterCollider);
            // Quiet steps are checked as well, so an extra or late sound fails at its own index.
            EXPECT_EQ(EffectsHeard(*audio), s.heard) << "step " << i << ": " << s.why;
        }
    }
    std::vector<Step> Stays(int n, bool moving) const { return std::vector<Step>(n, {Contact::Stay, moving, {}, "quiet"}); }

protected:

    std::shared_ptr<engine::AudioSystem> audio;
    SoundManager* sound = nullptr;
    GameObject* water = nullptr;
    engine::Collider* waterCollider = nullptr;
};

// Lets a script be put together from single steps and runs of Stays. The two vectors must be
// different ones, as insert may not take a range from the vector it grows.
std::vector<WaterTest::Step>& operator+=(std::vector<WaterTest::Step>& a, const std::vector<WaterTest::Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(WaterTest, EnterStepAndExitSoundsWithTheStepTimer) {
    using C = Contact;
    std::vector<Step> steps = {
        {C::Enter, true, {5}, "entering splashes"},
        {C::Stay, true, {12}, "the first step with movement sounds at once"},
    };
    // The 23rd step takes the remaining 0.01 below 0, which sounds and starts the 0.45 s again.
    steps += Stays(22, true);  // 0.45 s less 22 steps of 0.02 s leaves 0.01
    steps += {{C::Stay, true, {12}, "the 23rd step after the last sound"}};
    steps += Stays(30, false);  // standing still pauses the timer
    steps += Stays(22, true);
    steps += {{C::Stay, true, {12}, "the pause did not count"},
              {C::Stay, true, {}, "just stepped"},
              {C::Exit, true, {13}, "leaving drips"},
              {C::Enter, false, {5}, "entering again"},
              {C::Stay, true, {12}, "the timer was reset on leaving"}};
    Run(steps);
}

// Uses the same collider with only the tag changed, so the tag alone decides.
TEST_F(WaterTest, OtherTriggersMakeNoWaterSound) {
    water->SetTag("Untagged");
    Run({{Contact::Enter, true, {}, "not water"}, {Contact::Stay, true, {}, "not water"},
         {Contact::Exit, true, {}, "not water"}});
    EXPECT_FALSE(access->isInWater());
}

TEST_F(WaterTest, WithoutASoundManagerTheTimerStillRunsSilently) {
    engine::DestroyImmediate(sound->gameObject());
    // Drops the messages logged during setup, so the final check sees only those from the
    // contacts.
    engine::Debug::Clear();
    inputs->move = {0.0f, 1.0f};
    controller->OnTriggerEnter(waterCollider);
    EXPECT_TRUE(access->isInWater());
    controller->OnTriggerStay(waterCollider);
    // The timer starts at 0, so the first contact with movement sets it to 0.45; the next takes
    // off 0.02.
    EXPECT_FLOAT_EQ(access->waterStepTimer(), 0.45f);
    controller->OnTriggerStay(waterCollider);
    EXPECT_FLOAT_EQ(access->waterStepTimer(), 0.43f);
    controller->OnTriggerExit(waterCollider);
    EXPECT_FALSE(access->isInWater());
    EXPECT_EQ(access->waterStepTimer(), 0.0f);
    EXPECT_TRUE(engine::Debug::Entries().empty()) << "no message";
}

}  // namespace
}  // namespace player_test
