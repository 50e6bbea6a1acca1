/*
 * Checks how the controller chooses, starts, rides and leaves a slide. Slides come from
 * SliderBuilder, contacts with their entry triggers fill nearbySliders, and the E key or a direct
 * StartSlide call begins the ride; later frames then carry the rider along the points until the
 * state is Normal again. A ride takes over the capsule, the virtual camera priorities and the
 * target pose of the camera root, and its end has to give them back. Tests that set the camera yaw
 * by hand run a frame first, because the start sequence reads that yaw from the follow target.
 */
#include <cmath>

#include "PlayerTestSupport.h"
#include "Scripts/Building/SliderTrigger.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"

namespace player_test {
namespace {

using engine::KeyCode;
using State = ThirdPersonController::PlayerState;

class SlideTest : public PlayerTest {
protected:
    // A built slide whose tube collider is left out, so that a rider standing
    // at its entry stays exactly where it is.
    Slider* EntryOnly(const glm::vec3& firstPoint, const std::string& name) {
        GameObject* slide =
            SliderBuilder::CreateSlider(MakeSlide({firstPoint, firstPoint + glm::vec3(0.0f, -1.0f, 5.0f)}, name), nullptr);
        slide->GetComponent<engine::MeshCollider>()->SetEnabled(false);
        return slide->GetComponent<Slider>();
    }
    Slider* Built(std::shared_ptr<SlideData> data) {
        return SliderBuilder::CreateSlider(std::move(data), nullptr)->GetComponent<Slider>();
    }
    // The trigger collider sits on the entry point's own object, not on the slide object that
    // carries the tube's MeshCollider.
    engine::Collider* TriggerOf(Slider* slider) const {
        return slider->entryPoint->gameObject()->GetComponent<engine::Collider>();
    }
    // Press and release are both handed over before the one frame that has to act on the press, so
    // no held key is left for later frames.
    void PressE() {
        engine::InputSystem::SimulateKey(KeyCode::E, true);
        engine::InputSystem::SimulateKey(KeyCode::E, false);
        Frame();
    }
};

struct NearestCase {
    const char* name;
    glm::vec3 first, second;  // first points of the slides, entered in this order
    int expected;             // 0: the one entered first
};

// The player stands at the origin and the points of a pair differ only in the sign and size of x,
// so x decides: in the first row 0.8 beats 1.2 and the second slide (index 1) wins. The last two
// rows tie at 1.0 and swap sides, which shows that the order of entry breaks the tie and not the
// direction.
const NearestCase kNearestCases[] = {
    {"NearerEntryWins", {1.2f, 0.5f, 0.0f}, {-0.8f, 0.5f, 0.0f}, 1},
    {"NearerEntryWinsWhenEnteredFirst", {-0.8f, 0.5f, 0.0f}, {1.2f, 0.5f, 0.0f}, 0},
    {"EqualDistanceGoesToTheOneEnteredFirst", {1.0f, 0.5f, 0.0f}, {-1.0f, 0.5f, 0.0f}, 0},
    {"EqualDistanceMirrored", {-1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}, 0},
};

class NearestSlideTest : public SlideTest, public ::testing::WithParamInterface<NearestCase> {};

// The frame after each slide lets physics report its trigger contact before the next slide exists.
// Without the frame in between, both contacts could arrive in one step and the order in
// nearbySliders would not be fixed.
TEST_P(NearestSlideTest, EKeyRidesTheSlideWhoseEntryIsNearest) {
    const NearestCase& c = GetParam();
    Slider* slides[2];
    slides[0] = EntryOnly(c.first, "First");
    Frame();
    slides[1] = EntryOnly(c.second, "Second");
    Frame();
    ASSERT_EQ(controller->nearbySliders.size(), 2u);
    EXPECT_EQ(controller->nearbySliders[0], slides[0]) << "in the order entered";
    PressE();
    EXPECT_EQ(controller->playerState, State::Sliding);
    EXPECT_EQ(access->currentSlider(), slides[c.expected]);
}

INSTANTIATE_TEST_SUITE_P(Entries, NearestSlideTest, ::testing::ValuesIn(kNearestCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Eight frames get the walk going first, so z has to grow in the frame of the key as well; a key
// press that interrupted walking would show there.
TEST_F(SlideTest, EOutsideEveryTriggerOnlyWalks) {
    inputs->move = {0.0f, 1.0f};
    Frames(8);
    const float z = Position().z;
    PressE();
    EXPECT_EQ(controller->playerState, State::Normal);
    EXPECT_GT(Position().z, z) << "walking went on in the frame of the key";
}

// The slide stands 40 units away on x and z and no frame is run, so the list holds only what the
// direct calls put there. The second Enter must not add a second entry, or one Exit would leave a
// stale one behind.
TEST_F(SlideTest, TriggerContactsListEachSlideOnceAndForgetItOnLeaving) {
    Slider* slider = EntryOnly({40.0f, 0.5f, 40.0f}, "Far");
    engine::Collider* trigger = TriggerOf(slider);
    controller->OnTriggerEnter(trigger);
    controller->OnTriggerEnter(trigger);
    ASSERT_EQ(controller->nearbySliders.size(), 1u);
    controller->OnTriggerExit(trigger);
    EXPECT_TRUE(controller->nearbySliders.empty());
    controller->OnTriggerExit(trigger);
    EXPECT_TRUE(controller->nearbySliders.empty()) << "leaving an unlisted slide changes nothing";
}

// Destroying a slide gives no exit call here, so its entry can stay in the list. The nearest
// search has to pass over such entries, falling back to the farther slide and then to null, and E
// with nothing alive in the list must leave the state Normal.
TEST_F(SlideTest, DestroyedSlidesInTheListAreSkipped) {
    Slider* nearer = EntryOnly({0.5f, 0.5f, 0.0f}, "Nearer");
    Slider* farther = EntryOnly({-1.2f, 0.5f, 0.0f}, "Farther");
    Frame();
    ASSERT_EQ(controller->nearbySliders.size(), 2u);
    engine::DestroyImmediate(nearer->gameObject());
    EXPECT_EQ(access->GetNearestSlider(), farther);
    engine::DestroyImmediate(farther->gameObject());
    EXPECT_EQ(access->GetNearestSlider(), nullptr);
    PressE();
    EXPECT_EQ(controller->playerState, State::Normal);
}

// The second slide's first point is much nearer to the player (0.1 against 1.4), yet the first
// slide is taken: this method measures to the slide objects, which share one position. The E key
// goes by the entry points instead, as the nearest-slide cases show.
TEST_F(SlideTest, TryEnterSlideMeasuresToTheSlideObjectsThatAllStandAtTheOrigin) {
    Slider* first = EntryOnly({1.4f, 0.5f, 0.0f}, "First");
    Frame();
    Slider* second = EntryOnly({0.1f, 0.5f, 0.0f}, "Second");
    Frame();
    ASSERT_EQ(controller->nearbySliders.size(), 2u);
    access->TryEnterSlide();
    EXPECT_EQ(access->currentSlider(), first) << "equal distances: the earlier entry";
    (void)second;
}

// A 137-point slide at 5 points per second: 27.2 s. With frames of 1/32 s
// the progress passes 136 in frame 871 (27.22 s), which ends the ride
// without moving the rider, so it stays 0.9375 of the way along the last
// segment.
TEST_F(SlideTest, ARideOf137PointsLasts27Point2SecondsAndEndsShortOfTheLastPoint) {
    auto data = StraightSlide(137, {0.0f, 20.0f, 10.0f});
    Slider* slider = Built(data);
    Frame();
    controller->StartSlide(slider);
    EXPECT_EQ(Position(), data->points[0] + glm::vec3(0.0f, 1.0f, 0.0f)) << "at the entry point";
    EXPECT_FALSE(capsule->enabled());
    Frame();
    // One frame adds 5 / 32 = 0.15625 to the progress, so the rider is that fraction along the
    // first segment, and the 1 unit of height from the entry point is gone.
    EXPECT_NEAR(glm::length(Position() - (data->points[0] + (data->points[1] - data->points[0]) * 0.15625f)), 0.0f,
                1e-4f)
        << "onto the centre line on the next frame";

    // Starts at 1 because the first riding frame has already run above. The limit of 2000 stops
    // the loop if the ride never ends.
    int frames = 1;
    glm::vec3 lastPlaced = Position();
    while (controller->playerState == State::Sliding && frames < 2000) {
        // Stored before the frame runs, so after the loop it holds the position from before the
        // frame that ended the ride.
        lastPlaced = Position();
        Frame();
        ++frames;
        ASSERT_NE(Position(), data->points.back());
    }
    EXPECT_EQ(frames, 871);
    // 871 / 32 = 27.21875 s is the first frame time at or past 27.2 s; 870 / 32 = 27.1875 s is
    // still short of it.
    EXPECT_GE(frames * kFrame, 27.2f);
    EXPECT_LT((frames - 1) * kFrame, 27.2f);
    const glm::vec3 expected = data->points[135] + (data->points[136] - data->points[135]) * 0.9375f;
    EXPECT_NEAR(glm::length(lastPlaced - expected), 0.0f, 1e-3f);
    EXPECT_EQ(Position(), lastPlaced) << "not moved on the frame the ride ends";
    EXPECT_TRUE(capsule->enabled());
    EXPECT_EQ(access->currentSlider(), nullptr);
}

TEST_F(SlideTest, CameraPrioritiesFollowTheRide) {
    Slider* slider = Built(StraightSlide(4, {0.0f, 10.0f, 10.0f}));
    struct Moment {
        const char* what;
        int normal, slide;
        bool slideShown;
    };
    // The camera with the higher priority should be the one the brain shows: 20 against 5 gives
    // the normal camera, 5 against 30 the slide camera. Both numbers and the result are checked,
    // so a change to one priority alone is noticed.
    const auto check = [&](const Moment& m) {
        SCOPED_TRACE(m.what);
        EXPECT_EQ(access->normalVCam()->priority(), m.normal);
        EXPECT_EQ(access->slideVCam()->priority(), m.slide);
        EXPECT_EQ(brain->ActiveVirtualCamera(), m.slideShown ? access->slideVCam() : access->normalVCam());
    };
    Frame();
    check({"first frame", 20, 5, false});
    controller->StartSlide(slider);
    Frame();
    check({"riding", 5, 30, true});
    EXPECT_EQ(access->targetCameraLocalPos(), glm::vec3(0.0f, 0.2f, -0.35f));
    // Four points make three segments, and 3 / 0.15625 = 19.2, so the ride ends in its 20th frame,
    // well within these 32.
    Frames(32);
    ASSERT_EQ(controller->playerState, State::Normal);
    check({"after the ride", 20, 5, false});
    EXPECT_EQ(access->targetCameraLocalPos(), glm::vec3(0.0f, 1.375f, 0.0f));
}

TEST_F(SlideTest, StartFacesTheFirstSegmentAndPlacesTheLookTarget) {
    auto data = MakeSlide({{0.0f, 10.0f, 0.0f}, {3.0f, 9.0f, 3.0f}, {6.0f, 8.0f, 6.0f}});
    Slider* slider = Built(data);
    Frame();
    controller->StartSlide(slider);
    // The first segment runs (3, -1, 3); its horizontal part has equal x and z, which is a heading
    // of 45 degrees.
    EXPECT_NEAR(player->transform()->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(access->cameraYaw(), 45.0f, 1e-3f);
    EXPECT_EQ(access->cameraPitch(), 10.0f);
    const glm::vec3 d = glm::normalize(data->points[1] - data->points[0]);
    // The look target lies 7 units from the first point along the first segment, raised by 0.2.
    const glm::vec3 look = data->points[0] + d * 7.0f + glm::vec3(0.0f, 0.2f, 0.0f);
    EXPECT_NEAR(glm::length(access->slideLookTarget()->position() - look), 0.0f, 1e-4f);

    // The orbit rests during the ride, whatever the look input.
    inputs->look = {50.0f, 50.0f};
    Frames(3);
    EXPECT_NEAR(access->cameraYaw(), 45.0f, 1e-3f);
    EXPECT_EQ(access->cameraPitch(), 10.0f);
    const float rootEase = std::abs(access->playerCameraRoot()->localPosition().z);
    EXPECT_GT(rootEase, 0.0f) << "the camera root eases toward the slide pose";
    EXPECT_LT(rootEase, 0.35f);
}

// A segment straight down has no horizontal direction to take a heading from, so yaw, pitch and
// rotation must keep the odd values set here while the ride still starts.
TEST_F(SlideTest, VerticalFirstSegmentTurnsNeitherRiderNorCamera) {
    Slider* slider = Built(MakeSlide({{0.0f, 20.0f, 0.0f}, {0.0f, 15.0f, 0.0f}, {0.0f, 14.0f, 3.0f}}));
    Frame();
    access->cameraYaw() = 123.0f;
    access->cameraPitch() = -7.0f;
    player->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 200.0f, 0.0f));
    controller->StartSlide(slider);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 200.0f, 1e-3f);
    EXPECT_EQ(access->cameraYaw(), 123.0f);
    EXPECT_EQ(access->cameraPitch(), -7.0f);
    EXPECT_EQ(controller->playerState, State::Sliding);
}

// Forty points would take about 250 frames, so after 5 the rider is far from the end and only the
// loss of the slide can stop the ride. The next frame has to restore capsule, priorities and
// camera pose.
TEST_F(SlideTest, ASlideDestroyedDuringTheRideEndsItAsTheEndOfTheSlideWould) {
    Slider* slider = Built(StraightSlide(40, {0.0f, 10.0f, 10.0f}));
    Frame();
    controller->StartSlide(slider);
    Frames(5);
    engine::DestroyImmediate(slider->gameObject());
    Frame();
    EXPECT_EQ(controller->playerState, State::Normal);
    EXPECT_TRUE(capsule->enabled());
    EXPECT_EQ(access->normalVCam()->priority(), 20);
    EXPECT_EQ(access->slideVCam()->priority(), 5);
    EXPECT_EQ(access->targetCameraLocalPos(), glm::vec3(0.0f, 1.375f, 0.0f));
}

TEST_F(SlideTest, SlideRoutineReachesEachPointInHalfASecondAndThenWalksAgain) {
    Frame();
    auto data = MakeSlide({{0.0f, 0.5f, 2.0f}, {0.0f, 0.5f, 4.0f}});
    access->StartSlideRoutine(data);
    int frames = 0;
    // Exact comparison works because the routine puts the player on the point itself at the end of
    // each leg. Half a second is 16 frames, and the tolerance below accepts 15 to 17.
    while (Position() != data->points[0] && frames < 40) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.5f, 1.5f * kFrame);
    EXPECT_TRUE(eng.RunUntil([&] { return Position() == data->points[1]; }, 40, kFrame));
    // Gives the coroutine time to finish after it has reached the last point.
    Frames(2);
    EXPECT_EQ(controller->playerState, State::Normal);
    EXPECT_TRUE(capsule->enabled());
}

TEST_F(SlideTest, SlideCameraTurnsAlongTheShorterWayAndLevelsTheView) {
    Frame();
    access->cameraYaw() = 350.0f;
    access->cameraPitch() = 0.0f;
    const float yaw10 = 10.0f * engine::Mathf::Deg2Rad;
    access->UpdateSlideCamera({0, 0, 0}, {std::sin(yaw10), 0.0f, std::cos(yaw10)});
    // From 350 to 10 degrees the shorter way is +20, so one frame turns by 20 * 8 / 32 = 5 degrees
    // to 355. A plain difference would give -340 and turn the camera backwards. The pitch eases
    // toward 10 at rate 5: 10 * 5 / 32 = 1.5625.
    EXPECT_NEAR(access->cameraYaw(), 350.0f + 20.0f * 8.0f * kFrame, 1e-3f);
    EXPECT_NEAR(access->cameraPitch(), 10.0f * 5.0f * kFrame, 1e-4f);
    access->UpdateSlideCamera({0, 0, 0}, {0.0f, -1.0f, 0.0f});
    EXPECT_NEAR(access->cameraPitch(), 10.0f * 5.0f * kFrame, 1e-4f) << "a vertical segment changes nothing";
}

}  // namespace
}  // namespace player_test
