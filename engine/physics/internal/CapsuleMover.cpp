#include "engine/physics/internal/CapsuleMover.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletMath.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxPushOuts = 4;
constexpr float kTiny = 1e-5f;
// A contact normal this close to horizontal means the capsule's side.
constexpr float kSideBand = 0.05f;
// Overlaps shallower than this are left alone (sweeps stop a hair short anyway).
constexpr float kPushOutSlop = 1e-4f;
// The probes of the ground around a landing: this far from the contact,
// from this high above it.
constexpr float kRimInset = 0.02f;
constexpr float kRimProbeHeight = 0.25f;
constexpr float kStepTolerance = 1e-3f;
// Normals this close belong to one face.
constexpr float kSameSurface = 0.995f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

CollisionFlags SideOf(const glm::vec3& normal) {
    if (normal.y > kSideBand) return CollisionFlags::Below;
    if (normal.y < -kSideBand) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

}  // namespace

CapsuleMover::CapsuleMover(PhysicsWorld& world, const Settings& settings)
    : world_(world),
      settings_(settings),
      sweepShape_(settings.radius + settings.skinWidth, std::max(settings.height - 2.0f * settings.radius, 0.0f)),
      solids_{LayerMask::Everything, false, settings.self, {}},
      minWalkableNormalY_(std::cos(glm::radians(settings.slopeLimit)) - 1e-4f) {}

CapsuleMover::Result CapsuleMover::Move(const glm::vec3& center, const glm::vec3& motion) {
    const glm::vec3 start = PushOut(center);
    const glm::vec3 across(motion.x, 0.0f, motion.z);
    const float lift = glm::length(across) > kTiny ? settings_.stepOffset : 0.0f;
    Pass pass = Run(start, across, motion.y, lift);
    if (pass.steppedWrongly) pass = Run(start, across, motion.y, 0.0f);
    return {pass.position - center, pass.flags};
}

CapsuleMover::Pass CapsuleMover::Run(const glm::vec3& start, const glm::vec3& across, float vertical, float lift) {
    Pass pass;
    pass.position = start;
    PhysicsWorld::SweepHit hit;
    const float rise = std::max(vertical, 0.0f) + lift;
    if (SweepBy(pass.position, kUp * rise, hit) && pass.position.y - start.y < vertical)
        pass.flags |= CollisionFlags::Above;
    const float risen = pass.position.y - start.y;

    pass.position = Slide(pass.position, across, pass.flags);

    const float drop = risen - vertical;
    if (drop > 0.0f && SweepBy(pass.position, -kUp * drop, hit)) {
        pass.flags |= SideOf(hit.normal);
        if (lift > 0.0f) pass.steppedWrongly = !ValidStep(hit, start, glm::normalize(across));
    }
    return pass;
}

bool CapsuleMover::SweepBy(glm::vec3& position, const glm::vec3& offset, PhysicsWorld::SweepHit& hit) const {
    const float length = glm::length(offset);
    if (!(length > kTiny)) return false;
    if (!world_.Sweep(sweepShape_, position, position + offset, solids_, hit)) {
        position += offset;
        return false;
    }
    position += offset * (hit.distance / length);
    return true;
}

// Everything met sideways is treated as a wall (its normal made horizontal):
// going up steps and slopes is the lift's job, so a ledge above the step
// offset can never be climbed by sliding up its rounded rim.
glm::vec3 CapsuleMover::SlidingNormal(const glm::vec3& normal) const {
    const glm::vec3 flat(normal.x, 0.0f, normal.z);
    const float length = glm::length(flat);
    return length > 1e-3f ? flat / length : normal;
}

glm::vec3 CapsuleMover::Slide(glm::vec3 position, const glm::vec3& motion, CollisionFlags& flags) const {
    glm::vec3 remaining = motion;
    glm::vec3 lastNormal(0.0f);
    for (int i = 0; i < kMaxSlides; ++i) {
        PhysicsWorld::SweepHit hit;
        const glm::vec3 before = position;
        if (!SweepBy(position, remaining, hit)) break;
        flags |= SideOf(hit.normal);
        const glm::vec3 normal = SlidingNormal(hit.normal);
        glm::vec3 rest = remaining - (position - before);
        rest -= normal * glm::dot(rest, normal);
        if (i > 0 && glm::dot(rest, lastNormal) < 0.0f) {
            // Pushed back into the last wall: only along the corner of the two.
            const glm::vec3 corner = glm::cross(lastNormal, normal);
            const float length2 = glm::dot(corner, corner);
            rest = length2 > kTiny ? corner * (glm::dot(rest, corner) / length2) : glm::vec3(0.0f);
        }
        if (glm::dot(rest, motion) <= 0.0f) break;
        remaining = rest;
        lastNormal = normal;
    }
    return position;
}

glm::vec3 CapsuleMover::PushOut(glm::vec3 position) {
    btCollisionObject probe;
    probe.setCollisionShape(&sweepShape_);
    for (int i = 0; i < kMaxPushOuts; ++i) {
        probe.setWorldTransform(Translation(position));
        float deepest = -kPushOutSlop;
        glm::vec3 push(0.0f);
        world_.Contacts(probe, solids_, [&](const PhysicsWorld::ContactPoint& p) {
            if (p.distance >= deepest) return;
            deepest = p.distance;
            push = p.normal * -p.distance;
        });
        if (push == glm::vec3(0.0f)) break;
        position += push;
    }
    return position;
}

bool CapsuleMover::ValidStep(const PhysicsWorld::SweepHit& landing, const glm::vec3& start,
                             const glm::vec3& heading) const {
    if (OnFace(landing)) return Walkable(landing.normal);
    // The rim of something: climbable if low enough and flat enough beyond.
    const float ground = start.y - 0.5f * settings_.height - settings_.skinWidth;
    return landing.point.y - ground <= settings_.stepOffset + kStepTolerance && WalkableRim(landing.point, heading);
}

bool CapsuleMover::OnFace(const PhysicsWorld::SweepHit& landing) const {
    const glm::vec3 towardAxis(landing.normal.x, 0.0f, landing.normal.z);
    const float length = glm::length(towardAxis);
    if (length < 1e-3f) return true;  // touching straight below
    // A face goes on toward the capsule; past a rim the probe finds another surface or none.
    const glm::vec3 above = landing.point + towardAxis * (kRimInset / length) + kUp * kRimProbeHeight;
    RaycastHit probe;
    return world_.Raycast(above, above - kUp * (2.0f * kRimProbeHeight), solids_, probe) &&
           glm::dot(probe.normal, landing.normal) > kSameSurface;
}

bool CapsuleMover::Walkable(const glm::vec3& normal) const { return normal.y >= minWalkableNormalY_; }

bool CapsuleMover::WalkableRim(const glm::vec3& point, const glm::vec3& heading) const {
    const glm::vec3 above = point + heading * kRimInset + kUp * kRimProbeHeight;
    RaycastHit ground;
    return world_.Raycast(above, above - kUp * (2.0f * kRimProbeHeight), solids_, ground) && Walkable(ground.normal);
}

}  // namespace engine
