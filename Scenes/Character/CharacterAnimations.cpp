/*
 * Builds the character's clips from pose tables written in code and links them into an animator
 * state machine. Small curve helpers each set one property of one joint, addressed by its
 * CharacterFigure path; Walk and Run share MakeGait, while the other clips set their curves
 * directly. CreateController makes a fresh set of clips, blends idle, walk and run in one tree and
 * connects the jump states to it, and Controller keeps one such result for all figures. Joint
 * paths, resting height and arm tilt have to agree with the skeleton CharacterFigure builds.
 */
#include "Scenes/Character/CharacterAnimations.h"

#include <vector>

#include "Scenes/Character/CharacterFigure.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BlendTree.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::AnimatorTransition;
using Points = std::vector<AnimationCurve::Point>;

namespace {

// Lengths in seconds; a gait cycle holds two steps. With the speed thresholds they fix the stride:
// 2.0 * 0.9 = 1.8 units per walk cycle, 5.335 * 0.66 or about 3.5 per run cycle. Changing one
// without the leg swing makes the feet slip over the ground.
constexpr float kWalkCycle = 0.9f;
constexpr float kRunCycle = 0.66f;
constexpr float kIdleCycle = 3.2f;
constexpr float kInAirCycle = 0.8f;
constexpr float kJumpStartLength = 0.3f;
constexpr float kJumpLandLength = 0.45f;
// Has to lie within kJumpLandLength; it comes before the crouch is deepest, at 0.1 s.
constexpr float kLandEventTime = 0.06f;
constexpr float kArmRoll = 7.0f;  // the arms' resting tilt away from the body

// Values evenly spaced over one cycle, read from shift samples on (half the
// count puts the other side of the body half a cycle apart); the cycle
// closes on its first value.
AnimationCurve Cycle(float length, const std::vector<float>& values, size_t shift = 0) {
    // There must be at least one value, as the index is taken modulo n.
    const size_t n = values.size();
    Points points;
    // Eight values over 0.9 s sit 0.1125 s apart. With shift 4 the first key reads values[4] and
    // the fifth wraps round to values[0].
    for (size_t i = 0; i < n; ++i)
        points.push_back({length * static_cast<float>(i) / static_cast<float>(n), values[(i + shift) % n]});
    // The loop above stops one step short of length, so this key fills the last gap; it uses the
    // same shift as the first key, or the loop would jump where it restarts.
    points.push_back({length, values[shift % n]});
    return AnimationCurve::Smooth(points, true);
}

// For clips that play through once: the key times are in seconds and the two ends may differ.
AnimationCurve Once(const Points& points) { return AnimationCurve::Smooth(points, false); }

// A joint's pitch, yaw and roll are separate curves, so a clip can set one and leave the others
// out. The figure faces +z, so a positive pitch on a foot points the toes down.
void Pitch(AnimationClip& clip, const char* path, AnimationCurve curve) {
    clip.SetCurve(path, AnimatedProperty::EulerX, std::move(curve));
}
void Yaw(AnimationClip& clip, const char* path, AnimationCurve curve) {
    clip.SetCurve(path, AnimatedProperty::EulerY, std::move(curve));
}
// A positive roll swings a hanging arm towards +x, outwards for the right arm but inwards for the
// left, so the two sides take opposite signs.
void Roll(AnimationClip& clip, const char* path, AnimationCurve curve) {
    clip.SetCurve(path, AnimatedProperty::EulerZ, std::move(curve));
}
// Measured from the parent; for the hips that is the root, so the values are full heights above
// the figure's origin.
void Height(AnimationClip& clip, const char* path, AnimationCurve curve) {
    clip.SetCurve(path, AnimatedProperty::PositionY, std::move(curve));
}

// Offsets from the hips' resting height.
std::vector<float> HipsHeights(std::vector<float> offsets) {
    // Works on its own copy, so a gait's table keeps its offsets: -0.018 becomes 0.932 here.
    for (float& h : offsets) h += CharacterFigure::kHipsHeight;
    return offsets;
}

std::vector<float> Scaled(std::vector<float> values, float factor) {
    for (float& v : values) v *= factor;
    return values;
}

void AddFootsteps(AnimationClip& clip, float cycle) {
    // Matches the half-cycle shift of the right leg: walking, the left step is at 0 s and the
    // right at 0.45 s. The cycle's end gets no event, since it is the same moment as the next
    // loop's start.
    for (int foot = 0; foot < 2; ++foot) {
        engine::AnimationEvent step;
        step.time = cycle * 0.5f * static_cast<float>(foot);
        step.functionName = CharacterAnimations::kFootstepEvent;
        step.intParameter = foot;
        clip.AddEvent(step);
    }
}

// The gait shared by walking and running: per-joint cycles of eight
// samples starting at the left foot's touch-down; the right side runs half
// a cycle later.
struct Gait {
    // Walk and Run fill these members by position, and many share a type, so reordering them would
    // swap tables without an error.
    float cycle;
    // Limb tables describe the left side. The arm swings against its own leg: at touch-down Walk
    // has the hip at -30 and the arm at 18.
    std::vector<float> hip, knee, foot, arm, elbow, hipsHeight, hipsYaw;
    float lean;
    // Relative to the leaning spine: Run's lean of 10 and head pitch of -7 leave the head tipped 3
    // degrees.
    float headPitch;
};

std::shared_ptr<AnimationClip> MakeGait(const char* name, const Gait& g) {
    auto clip = AnimationClip::Create(name);
    clip->SetLooping(true);
    clip->SetLength(g.cycle);
    // Half of the eight samples; with tables of another length the right side would no longer
    // match its footstep event.
    constexpr size_t half = 4;
    Pitch(*clip, CharacterFigure::kUpperLegLeft, Cycle(g.cycle, g.hip));
    Pitch(*clip, CharacterFigure::kUpperLegRight, Cycle(g.cycle, g.hip, half));
    Pitch(*clip, CharacterFigure::kLowerLegLeft, Cycle(g.cycle, g.knee));
    Pitch(*clip, CharacterFigure::kLowerLegRight, Cycle(g.cycle, g.knee, half));
    Pitch(*clip, CharacterFigure::kFootLeft, Cycle(g.cycle, g.foot));
    Pitch(*clip, CharacterFigure::kFootRight, Cycle(g.cycle, g.foot, half));
    Pitch(*clip, CharacterFigure::kUpperArmLeft, Cycle(g.cycle, g.arm));
    Pitch(*clip, CharacterFigure::kUpperArmRight, Cycle(g.cycle, g.arm, half));
    Pitch(*clip, CharacterFigure::kLowerArmLeft, Cycle(g.cycle, g.elbow));
    Pitch(*clip, CharacterFigure::kLowerArmRight, Cycle(g.cycle, g.elbow, half));
    Height(*clip, CharacterFigure::kHips, Cycle(g.cycle, HipsHeights(g.hipsHeight)));
    // The pelvis turns with the forward leg, the shoulders against it, and
    // the head keeps looking ahead.
    Yaw(*clip, CharacterFigure::kHips, Cycle(g.cycle, g.hipsYaw));
    // Yaws add up from hips to spine to head: at a hips yaw of 6 the spine gets -9, so the
    // shoulders end up at -3.
    Yaw(*clip, CharacterFigure::kSpine, Cycle(g.cycle, Scaled(g.hipsYaw, -1.5f)));
    // The factors 1, -1.5 and 0.5 sum to zero, so 6 - 9 + 3 brings the head back to about straight
    // ahead. Change one and the others must follow.
    Yaw(*clip, CharacterFigure::kHead, Cycle(g.cycle, Scaled(g.hipsYaw, 0.5f)));
    Pitch(*clip, CharacterFigure::kSpine, AnimationCurve::Constant(g.lean));
    Pitch(*clip, CharacterFigure::kHead, AnimationCurve::Constant(g.headPitch));
    AddFootsteps(*clip, g.cycle);
    return clip;
}

// Used here for If and IfNot on bool parameters, which need no threshold.
engine::AnimatorCondition When(AnimatorConditionMode mode, const char* parameter) {
    return engine::AnimatorCondition{mode, parameter, 0.0f, -1};
}

}  // namespace

// Each curve has two samples, at 0 and 1.6 s, and returns to the first at 3.2 s. Spine and head
// pitches cancel (0.5 with -0.5, -1.5 with 1.5), which keeps the face level while the chest moves.
std::shared_ptr<AnimationClip> CharacterAnimations::Idle() {
    // Slow breathing: the chest rises and leans back a little, the arms
    // drift out, the head nods against the chest.
    auto clip = AnimationClip::Create("Idle");
    clip->SetLooping(true);
    clip->SetLength(kIdleCycle);
    Height(*clip, CharacterFigure::kHips, Cycle(kIdleCycle, HipsHeights({0.0f, -0.004f})));
    Pitch(*clip, CharacterFigure::kSpine, Cycle(kIdleCycle, {0.5f, -1.5f}));
    Pitch(*clip, CharacterFigure::kHead, Cycle(kIdleCycle, {-0.5f, 1.5f}));
    Roll(*clip, CharacterFigure::kUpperArmLeft, Cycle(kIdleCycle, {-kArmRoll, -kArmRoll - 2.5f}));
    Roll(*clip, CharacterFigure::kUpperArmRight, Cycle(kIdleCycle, {kArmRoll, kArmRoll + 2.5f}));
    Pitch(*clip, CharacterFigure::kLowerArmLeft, Cycle(kIdleCycle, {-8.0f, -11.0f}));
    Pitch(*clip, CharacterFigure::kLowerArmRight, Cycle(kIdleCycle, {-8.0f, -11.0f}));
    Pitch(*clip, CharacterFigure::kLowerLegLeft, Cycle(kIdleCycle, {2.0f, 3.5f}));
    Pitch(*clip, CharacterFigure::kLowerLegRight, Cycle(kIdleCycle, {2.0f, 3.5f}));
    return clip;
}

// Angles in degrees: a negative pitch swings a limb forward, a positive one
// bends a knee back; a negative elbow pitch bends the forearm forward.
std::shared_ptr<AnimationClip> CharacterAnimations::Walk() {
    // The hips' height repeats twice a cycle, once per step: lowest at the touch-downs (samples 0
    // and 4), highest in between as one leg passes the other. The knee bends most, 58 degrees, at
    // sample 6, while its leg swings forward.
    return MakeGait("Walk", Gait{
        kWalkCycle,
        {-30, -20, -6, 8, 20, 14, -10, -26},
        {4, 16, 8, 4, 12, 42, 58, 24},
        {-12, 2, 4, 8, 16, 22, 2, -10},
        {18, 13, 4, -7, -18, -12, 2, 13},
        {-10, -10, -12, -16, -24, -20, -14, -11},
        {-0.018f, -0.006f, 0.004f, -0.006f, -0.018f, -0.006f, 0.004f, -0.006f},
        {6, 4.2f, 0, -4.2f, -6, -4.2f, 0, 4.2f},
        3.0f,
        0.0f,
    });
}

std::shared_ptr<AnimationClip> CharacterAnimations::Run() {
    // Unlike in the walk, the hips are highest just before each touch-down (samples 3 and 7) and
    // sink deepest one sample after it, as the leg takes the weight.
    return MakeGait("Run", Gait{
        kRunCycle,
        {-30, -12, 8, 24, 18, -8, -40, -48},
        {22, 38, 24, 16, 62, 105, 92, 48},
        {-6, 6, 12, 26, 18, 2, -8, -14},
        {36, 22, 0, -26, -46, -30, 0, 24},
        {-78, -82, -88, -92, -96, -92, -86, -80},
        {-0.03f, -0.045f, -0.03f, 0.0f, -0.03f, -0.045f, -0.03f, 0.0f},
        {8, 5.7f, 0, -5.7f, -8, -5.7f, 0, 5.7f},
        10.0f,
        -7.0f,
    });
}

// Plays once, and its last keys lead into InAir: the arms end at -165 against -158 to -162 there,
// the feet at 30 against 28 to 32.
std::shared_ptr<AnimationClip> CharacterAnimations::JumpStart() {
    // From a crouch the legs push off and the arms sweep up into a
    // swimmer's streamline overhead.
    const float end = kJumpStartLength;
    auto clip = AnimationClip::Create("JumpStart");
    clip->SetLength(end);
    for (const char* hip : {CharacterFigure::kUpperLegLeft, CharacterFigure::kUpperLegRight})
        Pitch(*clip, hip, Once({{0, -28}, {0.12f, -10}, {end, -4}}));
    for (const char* knee : {CharacterFigure::kLowerLegLeft, CharacterFigure::kLowerLegRight})
        Pitch(*clip, knee, Once({{0, 50}, {0.12f, 20}, {end, 8}}));
    for (const char* foot : {CharacterFigure::kFootLeft, CharacterFigure::kFootRight})
        Pitch(*clip, foot, Once({{0, -10}, {0.15f, 20}, {end, 30}}));
    for (const char* arm : {CharacterFigure::kUpperArmLeft, CharacterFigure::kUpperArmRight})
        Pitch(*clip, arm, Once({{0, 25}, {0.12f, -80}, {end, -165}}));
    for (const char* elbow : {CharacterFigure::kLowerArmLeft, CharacterFigure::kLowerArmRight})
        Pitch(*clip, elbow, Once({{0, -20}, {end, -5}}));
    Pitch(*clip, CharacterFigure::kSpine, Once({{0, 18}, {0.12f, 8}, {end, -6}}));
    Pitch(*clip, CharacterFigure::kHead, Once({{0, -8}, {end, 4}}));
    // Full heights, not offsets: with the rest at 0.95 the hips start 0.09 low and end 0.01 high.
    Height(*clip, CharacterFigure::kHips, Once({{0, 0.86f}, {0.12f, 0.92f}, {end, 0.96f}}));
    return clip;
}

// Loops because a fall can last any time. It sets no height for the hips.
std::shared_ptr<AnimationClip> CharacterAnimations::InAir() {
    // Arms up in a V, a gentle flutter kick.
    const float c = kInAirCycle;
    // One kick spans four of the eight samples, so a shift of 2 has the right leg at 8 while the
    // left is at -12. The gaits' shift of 4 would move both legs together.
    constexpr size_t opposite = 2;  // the kick repeats twice a cycle
    auto clip = AnimationClip::Create("InAir");
    clip->SetLooping(true);
    clip->SetLength(c);
    const std::vector<float> kick = {-12, -2, 8, -2, -12, -2, 8, -2};
    const std::vector<float> knee = {18, 10, 6, 14, 18, 10, 6, 14};
    Pitch(*clip, CharacterFigure::kUpperLegLeft, Cycle(c, kick));
    Pitch(*clip, CharacterFigure::kUpperLegRight, Cycle(c, kick, opposite));
    Pitch(*clip, CharacterFigure::kLowerLegLeft, Cycle(c, knee));
    Pitch(*clip, CharacterFigure::kLowerLegRight, Cycle(c, knee, opposite));
    for (const char* foot : {CharacterFigure::kFootLeft, CharacterFigure::kFootRight})
        Pitch(*clip, foot, Cycle(c, {28, 32}));
    for (const char* arm : {CharacterFigure::kUpperArmLeft, CharacterFigure::kUpperArmRight})
        Pitch(*clip, arm, Cycle(c, {-158, -162}));
    Roll(*clip, CharacterFigure::kUpperArmLeft, Cycle(c, {-12, -15}));
    Roll(*clip, CharacterFigure::kUpperArmRight, Cycle(c, {12, 15}));
    for (const char* elbow : {CharacterFigure::kLowerArmLeft, CharacterFigure::kLowerArmRight})
        Pitch(*clip, elbow, Cycle(c, {-6, -8}));
    Pitch(*clip, CharacterFigure::kSpine, Cycle(c, {-4, -6}));
    Pitch(*clip, CharacterFigure::kHead, Cycle(c, {4, 6}));
    return clip;
}

// Starts close to InAir's pose (spine -4, head 4, arm roll 12) and ends close to Idle's first one,
// so both blends have little to cover.
std::shared_ptr<AnimationClip> CharacterAnimations::JumpLand() {
    // Touch-down on the toes, a soft crouch that keeps the feet flat on the
    // ground, and back up to standing while the arms come down.
    const float end = kJumpLandLength;
    auto clip = AnimationClip::Create("JumpLand");
    clip->SetLength(end);
    for (const char* hip : {CharacterFigure::kUpperLegLeft, CharacterFigure::kUpperLegRight})
        Pitch(*clip, hip, Once({{0, -12}, {0.1f, -38}, {end, 0}}));
    for (const char* knee : {CharacterFigure::kLowerLegLeft, CharacterFigure::kLowerLegRight})
        Pitch(*clip, knee, Once({{0, 14}, {0.1f, 66}, {end, 0}}));
    // Hip, knee and foot pitches add up along the leg: -12 + 14 + 12 = 14 points the toes down at
    // first, and -38 + 66 - 28 = 0 lays the foot flat in the crouch. Change one and the others
    // must make up for it.
    for (const char* foot : {CharacterFigure::kFootLeft, CharacterFigure::kFootRight})
        Pitch(*clip, foot, Once({{0, 12}, {0.1f, -28}, {end, 0}}));
    // Has to fit the leg bend: in the crouch the thigh spans about 0.33 and the shin 0.34 upright,
    // so 0.82 keeps the soles where they are when standing. A higher value would lift them, a
    // lower one sink them into the floor.
    Height(*clip, CharacterFigure::kHips, Once({{0, 0.94f}, {0.1f, 0.82f}, {end, CharacterFigure::kHipsHeight}}));
    Pitch(*clip, CharacterFigure::kSpine, Once({{0, -4}, {0.1f, 18}, {end, 0}}));
    Pitch(*clip, CharacterFigure::kHead, Once({{0, 4}, {0.1f, -6}, {end, 0}}));
    for (const char* arm : {CharacterFigure::kUpperArmLeft, CharacterFigure::kUpperArmRight})
        Pitch(*clip, arm, Once({{0, -120}, {0.1f, -30}, {end, 2}}));
    Roll(*clip, CharacterFigure::kUpperArmLeft, Once({{0, -12}, {0.2f, -10}, {end, -kArmRoll}}));
    Roll(*clip, CharacterFigure::kUpperArmRight, Once({{0, 12}, {0.2f, 10}, {end, kArmRoll}}));
    for (const char* elbow : {CharacterFigure::kLowerArmLeft, CharacterFigure::kLowerArmRight})
        Pitch(*clip, elbow, Once({{0, -8}, {0.1f, -30}, {end, -8}}));
    engine::AnimationEvent land;
    land.time = kLandEventTime;
    land.functionName = kLandEvent;
    clip->AddEvent(land);
    return clip;
}

std::shared_ptr<AnimatorController> CharacterAnimations::CreateController() {
    auto controller = AnimatorController::Create("Character");
    controller->AddParameter(kSpeed, AnimatorControllerParameterType::Float);
    // Defaults to 1 so that locomotion plays at normal speed until something sets it.
    controller->AddParameter(kMotionSpeed, AnimatorControllerParameterType::Float, 1.0f);
    // Starts true, so a new character counts as standing.
    controller->AddParameter(kGrounded, AnimatorControllerParameterType::Bool, 0.0f, true);
    // A plain bool: no transition resets it, so the code driving the animator has to clear it.
    controller->AddParameter(kJump, AnimatorControllerParameterType::Bool);
    controller->AddParameter(kFreeFall, AnimatorControllerParameterType::Bool);

    auto locomotionTree = engine::BlendTree::Create(kSpeed);
    // Children go in by rising threshold. A speed of 1.0 lies halfway between idle and walk.
    locomotionTree->AddChild(Idle(), kIdleSpeed);
    locomotionTree->AddChild(Walk(), kWalkSpeed);
    locomotionTree->AddChild(Run(), kRunSpeed);
    // Transitions name states by the index AddState returns, so the states are added first.
    const int locomotion = controller->AddState(kLocomotion, locomotionTree);
    controller->SetStateSpeed(locomotion, 1.0f, kMotionSpeed);
    const int jumpStart = controller->AddState(kJumpStart, JumpStart());
    const int inAir = controller->AddState(kInAir, InAir());
    const int jumpLand = controller->AddState(kJumpLand, JumpLand());
    controller->SetDefaultState(locomotion);

    using M = AnimatorConditionMode;
    controller->AddTransition(locomotion, {.destination = jumpStart, .conditions = {When(M::If, kJump)}, .duration = 0.1f});
    // Walking off an edge goes straight to the fall, without the push-off.
    controller->AddTransition(locomotion, {.destination = inAir, .conditions = {When(M::If, kFreeFall)}, .duration = 0.2f});
    // Needs no parameter, just the exit time; as a fraction of the 0.3 s clip, 0.85 is about 0.255
    // s.
    controller->AddTransition(jumpStart, {.destination = inAir, .hasExitTime = true, .exitTime = 0.85f, .duration = 0.15f});
    // A jump that lands before its start has played: "Jump" stays set until
    // the first grounded frame after take-off clears it.
    controller->AddTransition(jumpStart, {.destination = jumpLand,
                                          .conditions = {When(M::If, kGrounded), When(M::IfNot, kJump)},
                                          .duration = 0.08f});
    controller->AddTransition(inAir, {.destination = jumpLand, .conditions = {When(M::If, kGrounded)}, .duration = 0.05f});
    // A new jump or a further fall can cut the landing short, without passing through locomotion.
    controller->AddTransition(jumpLand, {.destination = jumpStart, .conditions = {When(M::If, kJump)}, .duration = 0.1f});
    controller->AddTransition(jumpLand, {.destination = inAir, .conditions = {When(M::If, kFreeFall)}, .duration = 0.2f});
    // Leaves before the clip is over, so the rise from the crouch blends into idle or movement.
    // Grounded is required so that a character in the air again does not start walking.
    controller->AddTransition(jumpLand, {.destination = locomotion,
                                         .conditions = {When(M::If, kGrounded)},
                                         .hasExitTime = true,
                                         .exitTime = 0.55f,
                                         .duration = 0.25f});
    return controller;
}

const std::shared_ptr<const AnimatorController>& CharacterAnimations::Controller() {
    // A function-local static is built once, on the first call, even with several threads. It is
    // shared as const because a change would show on all characters; call CreateController for one
    // to alter.
    static const std::shared_ptr<const AnimatorController> shared = CreateController();
    return shared;
}
