/*
 * Sweeps a regular polygon along a stretch of a spline and puts the resulting tube mesh on the
 * object's MeshFilter. Update compares the container and its spline version with those noted at
 * the last build, and calls Rebuild when either differs. Rebuild samples frames along the spline,
 * carries them into this object's space, fills one Geometry with the rings and then the caps, and
 * hands it to Store. The setters only keep their value, so a new radius or side count enters the
 * mesh at the next Rebuild.
 */
#include "engine/spline/SplineExtrude.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/RotationMinimizingFrames.h"
#include "engine/spline/SplineContainer.h"

namespace engine {

namespace {

// Guards memory against a runaway segmentsPerUnit or a huge spline.
constexpr int kMaxSpans = 100000;

// The w of 1 lets the matrix's translation apply to points.
glm::vec3 MapPoint(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }
// The w of 0 leaves translation out. Normalising removes the matrix's scale, so the radius is
// measured in this object's units however the container is scaled.
glm::vec3 MapDirection(const glm::mat4& m, const glm::vec3& d) {
    return Vector3::Normalize(glm::vec3(m * glm::vec4(d, 0.0f)));
}

}  // namespace

// vertices, uv and normals run in parallel, one entry each per vertex, and triangles holds three
// indices into them per face. AddRings sizes the arrays and writes from index 0, so it has to run
// before AddCap, which appends.
struct SplineExtrude::Geometry {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec3> normals;
    std::vector<int> triangles;
};

// mesh_ and the built fields stay at their defaults. The copy therefore counts as not built, and
// its Store creates a mesh instead of overwriting the one the original shows.
SplineExtrude::SplineExtrude(const SplineExtrude& other)
    : Behaviour<SplineExtrude>(other),
      container_(other.container_),
      radius_(other.radius_),
      sides_(other.sides_),
      segmentsPerUnit_(other.segmentsPerUnit_),
      capped_(other.capped_),
      range_(other.range_),
      rebuildOnSplineChange_(other.rebuildOnSplineChange_) {}

void SplineExtrude::SetContainer(SplineContainer* container) { container_ = container; }

void SplineExtrude::SetRadius(float radius) {
    // Written as a negated comparison so that NaN is refused too. AddRings divides by the
    // circumference, which must not be 0.
    if (!(radius > 0.0f)) {
        Debug::LogError(fmt::format("SplineExtrude: radius {} must be greater than 0", radius));
        return;
    }
    radius_ = radius;
}

void SplineExtrude::SetSides(int sides) {
    if (sides < 3) {
        Debug::LogError(fmt::format("SplineExtrude: {} sides are too few, a tube needs at least 3", sides));
        return;
    }
    sides_ = sides;
}

void SplineExtrude::SetSegmentsPerUnit(float segmentsPerUnit) {
    // Negated for the same reason as in SetRadius: NaN fails the comparison and is refused.
    if (!(segmentsPerUnit > 0.0f)) {
        Debug::LogError(fmt::format("SplineExtrude: segmentsPerUnit {} must be greater than 0", segmentsPerUnit));
        return;
    }
    segmentsPerUnit_ = segmentsPerUnit;
}

void SplineExtrude::SetRange(const glm::vec2& range) {
    // Clamping comes before the test: (-0.5, 2) becomes (0, 1) and is kept, while (1.2, 1.5)
    // becomes (1, 1) and is refused. A refused range leaves the old one in place.
    const glm::vec2 clamped(Mathf::Clamp01(range.x), Mathf::Clamp01(range.y));
    if (!(clamped.x < clamped.y)) {
        Debug::LogError(fmt::format("SplineExtrude: range ({}, {}) is empty", range.x, range.y));
        return;
    }
    range_ = clamped;
}

// Being const, this cannot store the container it finds as ResolveContainer does, so it repeats
// the lookup. The result is 0 when there is nothing to extrude, otherwise at least 2.
int SplineExtrude::RingCount() const {
    const SplineContainer* source = container_.get();
    if (!source) source = gameObject() ? gameObject()->GetComponent<SplineContainer>() : nullptr;
    if (!source || source->spline().Count() < 2) return 0;
    // Takes the range's share of the whole length. A spline of length 10 with range (0.25, 0.75)
    // and 4 segments per unit gives 5 * 4 = 20 spans and 21 rings.
    const float length = source->spline().GetLength() * (range_.y - range_.x);
    if (!(length > 0.0f)) return 0;
    const float spans = std::ceil(length * segmentsPerUnit_);
    // The clamp is done in float, before the cast, because converting a float too large for int is
    // undefined. The extra 1 is the ring that ends the last span.
    return static_cast<int>(std::clamp(spans, 1.0f, static_cast<float>(kMaxSpans))) + 1;
}

void SplineExtrude::Rebuild() {
    EnsureMeshHolders();
    SplineContainer* source = ResolveContainer();
    if (!source) {
        Debug::LogError("SplineExtrude.Rebuild: no spline container to extrude");
        return;
    }
    // Noted before the ring count is checked, so a spline too short to extrude also counts as
    // built. Otherwise Update would come back and log the warning every frame until the spline
    // changed.
    built_ = true;
    builtFrom_ = source;
    builtVersion_ = source->spline().version();

    const int rings = RingCount();
    if (rings == 0) {
        Debug::LogWarning("SplineExtrude.Rebuild: the spline needs two knots and some length; the tube is empty");
        // Storing empty geometry clears the tube of an earlier build.
        Store({});
        return;
    }
    const Spline& spline = source->spline();
    const std::vector<CurveFrame> frames = RotationMinimizingFrames::Along(spline, range_.x, range_.y, rings);
    const glm::mat4 toLocal = SplineToLocal(*source);
    Geometry geometry;
    AddRings(frames, toLocal, geometry);
    // The ends of a full closed loop meet, so caps there would be walls across the tube. Part of a
    // closed spline, such as range (0, 0.5), still has two open ends and gets its caps.
    const bool wholeLoop = spline.closed() && range_.x <= 0.0f && range_.y >= 1.0f;
    if (capped_ && !wholeLoop) {
        AddCap(frames.front(), toLocal, true, geometry);
        AddCap(frames.back(), toLocal, false, geometry);
    }
    Store(std::move(geometry));
}

void SplineExtrude::Awake() {
    EnsureMeshHolders();
    ResolveContainer();
}

void SplineExtrude::Update() {
    if (!rebuildOnSplineChange_) return;
    SplineContainer* source = ResolveContainer();
    if (!source) return;
    // Both container and version must match: two containers can hold splines with the same version
    // number.
    if (built_ && builtFrom_ == source && builtVersion_ == source->spline().version()) return;
    Rebuild();
}

// Only container_ needs remapping, since a copy starts with builtFrom_ empty.
void SplineExtrude::RemapReferences(const CloneMap& map) { container_ = map.Remap(container_); }

// Remembers the container found on this object, so the component search runs only while container_
// is null.
SplineContainer* SplineExtrude::ResolveContainer() {
    if (!container_ && gameObject()) container_ = gameObject()->GetComponent<SplineContainer>();
    return container_.get();
}

void SplineExtrude::EnsureMeshHolders() {
    if (!gameObject()) return;
    gameObject()->GetOrAddComponent<MeshFilter>();
    gameObject()->GetOrAddComponent<MeshRenderer>();
}

// Goes from the container's space through world space into this object's. With a shared or absent
// transform the identity leaves the points as they are.
glm::mat4 SplineExtrude::SplineToLocal(const SplineContainer& source) const {
    const Transform* own = transform();
    const Transform* from = source.transform();
    if (!own || !from || own == from) return glm::mat4(1.0f);
    return own->worldToLocalMatrix() * from->localToWorldMatrix();
}

// Lays the vertices out as a grid in which ring r, side s sits at r * (sides_ + 1) + s. Needs at
// least one frame, as the triangle count uses rings - 1; Rebuild returns early when RingCount is
// 0.
void SplineExtrude::AddRings(const std::vector<CurveFrame>& frames, const glm::mat4& toLocal, Geometry& out) const {
    const int rings = static_cast<int>(frames.size());
    const int perRing = sides_ + 1;
    const std::vector<glm::vec2> circle = UnitCircle();
    out.vertices.resize(static_cast<size_t>(rings) * perRing);
    out.normals.resize(out.vertices.size());
    out.uv.resize(out.vertices.size());
    const float circumference = 2.0f * Mathf::PI * radius_;
    for (int ring = 0; ring < rings; ++ring) {
        const CurveFrame& frame = frames[static_cast<size_t>(ring)];
        const glm::vec3 centre = MapPoint(toLocal, frame.position);
        const glm::vec3 right = MapDirection(toLocal, frame.right());
        const glm::vec3 up = MapDirection(toLocal, frame.up);
        // With radius 0.5 the circumference is about 3.14, so a ring 6.28 along the tube gets v =
        // 2.
        const float v = frame.distance / circumference;
        for (int side = 0; side < perRing; ++side) {
            const size_t i = static_cast<size_t>(ring) * perRing + side;
            const glm::vec3 outward = right * circle[side].x + up * circle[side].y;
            out.vertices[i] = centre + outward * radius_;
            out.normals[i] = -outward;
            out.uv[i] = glm::vec2(static_cast<float>(side) / static_cast<float>(sides_), v);
        }
    }
    // Clockwise seen from inside: along the ring's own vertex, then round.
    out.triangles.resize(static_cast<size_t>(rings - 1) * sides_ * 6);
    size_t next = 0;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < sides_; ++side) {
            // With 8 sides a ring has 9 vertices, so ring 1, side 2 gives a = 11 and b = 20, and
            // the triangles (11, 20, 12) and (12, 20, 21). The doubled seam vertex means a + 1
            // never has to wrap round.
            const int a = ring * perRing + side;
            const int b = a + perRing;
            for (int index : {a, b, a + 1, a + 1, b, b + 1}) out.triangles[next++] = index;
        }
    }
}

std::vector<glm::vec2> SplineExtrude::UnitCircle() const {
    std::vector<glm::vec2> circle(static_cast<size_t>(sides_) + 1);
    for (int side = 0; side < sides_; ++side) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(side) / static_cast<float>(sides_);
        circle[side] = {std::cos(angle), std::sin(angle)};
    }
    // Copied because the sine of a rounded 2 * PI is not exactly 0, which would leave a hairline
    // gap.
    circle[sides_] = circle[0];  // the seam closes exactly
    return circle;
}

// Adds a fan of sides_ triangles round a centre vertex. The rim gets vertices of its own, because
// the ring vertices in the same places carry normals toward the centre line and the tube's uv.
void SplineExtrude::AddCap(const CurveFrame& frame, const glm::mat4& toLocal, bool atStart, Geometry& out) const {
    const glm::vec3 centre = MapPoint(toLocal, frame.position);
    const glm::vec3 right = MapDirection(toLocal, frame.right());
    const glm::vec3 up = MapDirection(toLocal, frame.up);
    // Facing into the tube: along the tangent at the start, against it at the end.
    const glm::vec3 facing = MapDirection(toLocal, frame.tangent) * (atStart ? 1.0f : -1.0f);
    const int hub = static_cast<int>(out.vertices.size());
    out.vertices.push_back(centre);
    out.normals.push_back(facing);
    out.uv.emplace_back(0.5f, 0.5f);
    for (const glm::vec2& point : UnitCircle()) {
        out.vertices.push_back(centre + (right * point.x + up * point.y) * radius_);
        out.normals.push_back(facing);
        // Maps the circle from -1 .. 1 to 0 .. 1, so the point (1, 0) gets uv (1, 0.5).
        out.uv.push_back(glm::vec2(0.5f) + 0.5f * point);
    }
    // The two ends face opposite ways, so their winding is opposite too. With hub 100 and 8 sides,
    // the last start triangle is (100, 108, 109), where 109 repeats the position of 101.
    for (int side = 0; side < sides_; ++side) {
        const int rim = hub + 1 + side;
        if (atStart) {
            out.triangles.insert(out.triangles.end(), {hub, rim, rim + 1});
        } else {
            out.triangles.insert(out.triangles.end(), {hub, rim + 1, rim});
        }
    }
}

// Creates the mesh once and refills it afterwards, so holders of mesh() see later builds in the
// same object.
void SplineExtrude::Store(Geometry&& geometry) {
    if (!mesh_) mesh_ = Mesh::Create(fmt::format("{} Tube", gameObject() ? gameObject()->name() : "Spline"));
    // Cleared first, so that old triangles do not stay beside a shorter vertex array.
    mesh_->Clear();
    mesh_->SetVertices(std::move(geometry.vertices));
    mesh_->SetUV(std::move(geometry.uv));
    mesh_->SetNormals(std::move(geometry.normals));
    mesh_->SetTriangles(std::move(geometry.triangles));
    if (!gameObject()) return;
    // Set on every build, since the MeshFilter may have been added or replaced since the last one.
    if (auto* filter = gameObject()->GetComponent<MeshFilter>()) filter->SetSharedMesh(mesh_);
}

}  // namespace engine
