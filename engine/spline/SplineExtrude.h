#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/spline/CurveFrame.h"

namespace engine {

class Mesh;
class SplineContainer;

// Extrudes a round tube along the spline of a container, for water slides
// ridden from the inside.
//
// The mesh, in this object's local space, has rings of sides + 1 vertices at
// even arc-length steps (ceil(length * segmentsPerUnit) spans along the part
// of the spline inside range, so that many + 1 rings). Each ring's first and
// last vertex coincide: the seam where u wraps from 1 back to 0. u runs around
// the tube from the ring's right (cross(up, tangent)) toward its up; v is the
// distance along the tube divided by the circumference, so the texture keeps
// its aspect. The rings ride a rotation-minimising frame, so the tube never
// twists about its centre line.
//
// The faces look inward: normals point at the centre line and triangles wind
// clockwise seen from inside, which is the front side for the renderer
// (cross(b - a, c - a) points out of the front face). A slide seen from outside
// needs a two-sided material. Caps, when asked for, close the ends of an open
// tube and also face inward.
//
// The extrusion needs a MeshFilter and a MeshRenderer on its object and adds
// them when they are missing (on Awake, or at the latest on Rebuild); Rebuild
// puts its mesh on the MeshFilter.
class SplineExtrude final : public Behaviour<SplineExtrude> {
public:
    SplineExtrude() = default;
    // Settings only: the copy makes a mesh of its own on its first Rebuild.
    SplineExtrude(const SplineExtrude& other);

    SplineContainer* container() const { return container_.get(); }
    // The container to follow; when none is set, the one on this object.
    void SetContainer(SplineContainer* container);

    float radius() const { return radius_; }
    void SetRadius(float radius);  // greater than 0
    int sides() const { return sides_; }
    void SetSides(int sides);  // at least 3
    float segmentsPerUnit() const { return segmentsPerUnit_; }
    void SetSegmentsPerUnit(float segmentsPerUnit);  // greater than 0
    bool capped() const { return capped_; }
    void SetCapped(bool capped) { capped_ = capped; }
    // The stretch of the spline to extrude, as normalised t, 0 <= x < y <= 1.
    glm::vec2 range() const { return range_; }
    void SetRange(const glm::vec2& range);
    // Rebuild in Update whenever the spline has changed since the last build.
    bool rebuildOnSplineChange() const { return rebuildOnSplineChange_; }
    void SetRebuildOnSplineChange(bool rebuild) { rebuildOnSplineChange_ = rebuild; }

    // Builds the tube mesh now. Fewer than two knots, or a spline of no
    // length, leave the mesh empty (with a warning).
    void Rebuild();
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    // Rings along the tube for the current spline and settings.
    int RingCount() const;

    void Awake() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    struct Geometry;

    SplineContainer* ResolveContainer();
    void EnsureMeshHolders();
    glm::mat4 SplineToLocal(const SplineContainer& source) const;
    void AddRings(const std::vector<CurveFrame>& frames, const glm::mat4& toLocal, Geometry& out) const;
    void AddCap(const CurveFrame& frame, const glm::mat4& toLocal, bool atStart, Geometry& out) const;
    // cos and sin at each of sides + 1 steps round, the last equal to the first.
    std::vector<glm::vec2> UnitCircle() const;
    void Store(Geometry&& geometry);

    Ref<SplineContainer> container_;
    float radius_ = 0.5f;
    int sides_ = 8;
    float segmentsPerUnit_ = 4.0f;
    bool capped_ = false;
    glm::vec2 range_{0.0f, 1.0f};
    bool rebuildOnSplineChange_ = true;

    std::shared_ptr<Mesh> mesh_;
    // What the last build was made from, so Update can tell a change.
    bool built_ = false;
    Ref<SplineContainer> builtFrom_;
    std::uint64_t builtVersion_ = 0;
};

}  // namespace engine
