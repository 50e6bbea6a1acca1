/*
 * Checks where sounds seem to come from by playing 440 Hz tones through the loopback mix and
 * comparing the levels of the left and right channels. A test places source and listener, runs an
 * engine frame and then renders, so the mix reflects the new positions. The last test needs no
 * engine and checks the ListenerPose conversion on plain points.
 */
#include "AudioTestSupport.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/ListenerPose.h"

using namespace audio_test;
using engine::AudioSource;

namespace {

// A positive angle about +y turns +z toward +x, so Yaw(90) makes a listener that faced North face
// East.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

struct SideCase {
    const char* name;
    float listenerYaw;    // 0 faces North (+z), 90 faces East (+x)
    glm::vec3 source;     // listener at the origin
    Channel louder;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

const SideCase kSideCases[] = {
    {"EastOfListenerFacingNorthIsRight", 0.0f, {3, 0, 0}, Channel::Right},
    {"WestOfListenerFacingNorthIsLeft", 0.0f, {-3, 0, 0}, Channel::Left},
    {"NorthOfListenerFacingEastIsLeft", 90.0f, {0, 0, 3}, Channel::Left},
    {"SouthOfListenerFacingEastIsRight", 90.0f, {0, 0, -3}, Channel::Right},
    {"EastOfListenerFacingSouthIsLeft", 180.0f, {3, 0, 0}, Channel::Left},
};

}  // namespace

// AudioTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SpatialAudioTest : public AudioTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SpatialAudioTest, SourceToOneSideIsLouderOnThatSide) {
    const SideCase& c = GetParam();
    listener->transform()->SetRotation(Yaw(c.listenerYaw));
    AudioSource* source = MakeSource("Beside", c.source);
    // Without this the source stays flat, and its position would not affect the two channels.
    source->SetSpatialBlend(1.0f);
    source->SetClip(Tone("hum", 440.0f, 2.0f));
    source->Play();
    const std::vector<float> heard = StepAndHear(0.2f);
    const Channel quieter = c.louder == Channel::Left ? Channel::Right : Channel::Left;
    EXPECT_GT(Rms(heard, c.louder), 2.0f * Rms(heard, quieter)) << c.name;
    // The bar is a quarter of kAudible because the source stands 3 units away and is weakened by
    // distance; it keeps a faint residue from passing on its ratio alone.
    EXPECT_GT(Rms(heard, c.louder), kAudible / 4) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sides, SpatialAudioTest, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SpatialBlendTest : public AudioTest {};

TEST_F(SpatialBlendTest, FlatSourceIsCentredAndDoesNotFadeWithDistance) {
    // Blend is left at its default. The tone's RMS is about 0.35, so inverse-distance fading over
    // 40 units would leave about 0.009, well under kAudible.
    AudioSource* source = MakeSource("Flat", glm::vec3(40, 0, 0));
    source->SetClip(Tone("hum", 440.0f, 2.0f));
    source->Play();
    const std::vector<float> heard = StepAndHear(0.2f);
    EXPECT_NEAR(Rms(heard, Channel::Left), Rms(heard, Channel::Right), 1e-3f);
    EXPECT_GT(Rms(heard), kAudible);
}

TEST_F(SpatialBlendTest, ThreeDSoundFallsOffWithDistanceAndFollowsItsObject) {
    // Both positions lie straight ahead, so panning is the same and distance alone changes the
    // level: gain 1/2 at 2 units and 1/8 at 8 give the ratio 0.25.
    AudioSource* source = MakeSource("Near", glm::vec3(0, 0, 2));
    source->SetSpatialBlend(1.0f);
    source->SetClip(Tone("hum", 440.0f, 4.0f));
    source->Play();
    const float near = Rms(StepAndHear(0.2f));
    source->transform()->SetPosition(glm::vec3(0, 0, 8));
    StepAndHear(0.05f);  // the gain glides to its new value
    const float far = Rms(StepAndHear(0.2f));
    EXPECT_NEAR(far / near, 0.25f, 0.03f) << "inverse-distance fall-off from minDistance 1";
}

TEST_F(SpatialBlendTest, ListenerFollowsItsObject) {
    AudioSource* source = MakeSource("Fixed", glm::vec3(0, 0, 0));
    source->SetSpatialBlend(1.0f);
    source->SetClip(Tone("hum", 440.0f, 4.0f));
    source->Play();
    listener->transform()->SetPosition(glm::vec3(-3, 0, 0));  // the source is now to the East
    // This piece is thrown away so that the measurement below starts after the gains have settled.
    StepAndHear(0.05f);
    const std::vector<float> heard = StepAndHear(0.2f);
    EXPECT_GT(Rms(heard, Channel::Right), 2.0f * Rms(heard, Channel::Left));
}

TEST_F(SpatialBlendTest, ClipAtPointSoundsThereAndFreesItself) {
    AudioSource::PlayClipAtPoint(Tone("step", 440.0f, 0.2f), glm::vec3(4, 0, 0), 1.0f);
    EXPECT_EQ(audio->voiceCount(), 1);
    // 0.15 s stays inside the 0.2 s clip; the next 0.2 s run past its end.
    const std::vector<float> heard = StepAndHear(0.15f);
    EXPECT_GT(Rms(heard, Channel::Right), 2.0f * Rms(heard, Channel::Left));
    StepAndHear(0.2f);
    // StepAndHear renders after its frame, so the clip ends once that frame is over. One more
    // frame is needed before the voice count shows it.
    eng.Step(0.016f);
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST(ListenerPoseTest, PlacesPointsInOpenALsFrame) {
    engine::ListenerPose ears{glm::vec3(1, 0, 1), Yaw(90.0f)};  // facing East
    // Ahead (East) is OpenAL's -z; North is to the left (-x).
    const glm::vec3 ahead = ears.ToOpenAL(glm::vec3(3, 0, 1), 1.0f);
    // North is the offset (0, 0, 2); undoing the 90-degree yaw gives (-2, 0, 0). The point ahead
    // becomes (0, 0, 2) in the same way, and its z then changes sign.
    const glm::vec3 left = ears.ToOpenAL(glm::vec3(1, 0, 3), 1.0f);
    EXPECT_NEAR(glm::distance(ahead, glm::vec3(0, 0, -2)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(left, glm::vec3(-2, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(ears.ToOpenAL(glm::vec3(1, 0, 3), 0.0f), glm::vec3(0.0f)) << "flat sounds sit on the listener";
    // Half blend must keep the length of 2 while x ends up between the full blend's -2 and 0.
    const glm::vec3 half = ears.ToOpenAL(glm::vec3(1, 0, 3), 0.5f);
    EXPECT_NEAR(glm::length(half), 2.0f, 1e-5f) << "blending keeps the distance";
    EXPECT_LT(half.x, 0.0f);
    EXPECT_GT(half.x, left.x) << "and leans toward the front";
}
