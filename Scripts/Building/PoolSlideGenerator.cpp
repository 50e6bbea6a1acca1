/*
 * Turns a SlidePath into a scene object that carries a tube mesh. GenerateSlide joins straight
 * lines, sampled curves and a spiral into one ordered list of points, or samples a single curve
 * when the spiral is off. GenerateTubeMeshFromPoints then sets a ring of vertices around each
 * point and joins neighbouring rings with triangles. The order of the list is the order of the
 * rings, so a piece appended in another place would bend the tube back on itself.
 */
#include "Scripts/Building/PoolSlideGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A curve needs two markers to have a gap to sample; with fewer, GenerateSlide leaves that piece
// out.
bool HasCurve(const std::vector<engine::Ref<engine::Transform>>& markers) {
    return markers.size() >= 2;
}

void Append(std::vector<glm::vec3>& points, const std::vector<glm::vec3>& piece) {
    points.insert(points.end(), piece.begin(), piece.end());
}

}  // namespace

const engine::CommandTable<PoolSlideGenerator>& PoolSlideGenerator::Commands() {
    // Built at the first call and shared by all instances; RunCommand passes in the object to act
    // on.
    static const engine::CommandTable<PoolSlideGenerator> table = {
        {"Generate & Export All Slides", &PoolSlideGenerator::GenerateAll},
    };
    return table;
}

void PoolSlideGenerator::GenerateAll() {}

engine::GameObject* PoolSlideGenerator::GenerateSlide(const SlidePath& slide) {
    engine::GameObject* object = engine::GameObject::Create(slide.name);
    auto* filter = object->AddComponent<engine::MeshFilter>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // A slide without a material of its own gets a new "Standard" one.
    renderer->SetSharedMaterial(slide.slideMaterial ? slide.slideMaterial : engine::Material::Create("Standard"));

    // Pieces are appended as they come: neighbours may leave a gap or repeat a point.
    std::vector<glm::vec3> points;
    if (slide.useSpiral) {
        if (slide.straightenStart) {
            Append(points, GenerateStraightLine(slide.startPos, slide.startDir, slide.startStraightLength, 0.1f));
        }
        if (slide.curveIn && HasCurve(slide.controlPointsStart)) {
            Append(points, SampleBezierCurve(slide.controlPointsStart, slide.curveResolution));
        }
        // Only the height carries over from the piece before; x and z come from the spiral's own
        // circle. With the default straight start and no curve in, the line falls from 12 to about
        // 10, so the spiral begins near (3, 10, 0).
        const float startY = points.empty() ? slide.startPos.y : points.back().y;
        Append(points, GenerateSpiral(slide.spiralCount, slide.spiralRadius, slide.spiralHeightStep,
                                      slide.spiralAngleDeg, startY));
        if (slide.curveOut && HasCurve(slide.controlPointsEnd)) {
            Append(points, SampleBezierCurve(slide.controlPointsEnd, slide.curveResolution));
        }
        // The end line starts at the last point so far, and back() on an empty list is undefined.
        // The list can be empty here, for example with a spiralCount of 0 and no other piece.
        if (slide.straightenEnd && !points.empty()) {
            Append(points, GenerateStraightLine(points.back(), slide.endDir, slide.endStraightLength, 0.1f));
        }
    } else if (HasCurve(slide.controlPoints)) {
        points = SampleBezierCurve(slide.controlPoints, slide.curveResolution);
    }
    // Without points the object is still made and gets an empty mesh.
    filter->SetSharedMesh(GenerateTubeMeshFromPoints(points));
    return object;
}

std::vector<glm::vec3> PoolSlideGenerator::SampleBezierCurve(
    const std::vector<engine::Ref<engine::Transform>>& controlPoints, int resolution) const {
    const int n = static_cast<int>(controlPoints.size());
    if (n < 2) return {};
    std::vector<glm::vec3> markers;
    for (const auto& marker : controlPoints) {
        // One missing marker gives up the whole curve instead of bending it past the hole. The
        // positions are copied first, so this is settled before any sampling.
        if (!marker) {
            engine::Debug::LogError("PoolSlideGenerator: a control point of the curve is missing");
            return {};
        }
        markers.push_back(marker->position());
    }
    std::vector<glm::vec3> points;
    for (int i = 0; i <= n - 2; ++i) {
        // The first and last gaps have no outer neighbour, so the end marker stands in for it.
        // With 4 markers, gap 0 uses markers 0, 0, 1, 2 and gap 2 uses 1, 2, 3, 3.
        const glm::vec3 p0 = markers[std::max(i - 1, 0)];
        const glm::vec3 p3 = markers[std::min(i + 2, n - 1)];
        // t stops short of 1 because the next gap begins on that marker with t = 0. At a
        // resolution of 20 the last t is 0.95, and 4 markers give at most 60 points.
        for (int j = 0; j < resolution; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(resolution);
            const glm::vec3 q = CatmullRom(p0, markers[i], markers[i + 1], p3, t);
            // Points closer than this to the last one kept are dropped, as markers in the same
            // place would otherwise leave the tube no direction to follow.
            if (!points.empty() && engine::Vector3::Distance(points.back(), q) <= 0.001f) continue;
            points.push_back(q);
        }
    }
    return points;
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend. The slope at p1 is (p2 - p0) /
// 2, which the gap before also ends with, so the curve has no kink at a marker. For the values 0,
// 0, 1, 2 and t = 0.5 the result is 0.4375.
glm::vec3 PoolSlideGenerator::CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

std::vector<glm::vec3> PoolSlideGenerator::GenerateStraightLine(glm::vec3 start, glm::vec3 dir, float length,
                                                                float step) {
    // Rounding up keeps the step whole and lets the line run past its length by less than one
    // step: 0.25 at a step of 0.1 gives m = 3 and ends at 0.3. A length of 0 gives just the start.
    const int m = static_cast<int>(std::ceil(length / step));
    const glm::vec3 stride = engine::Vector3::Normalize(dir) * step;
    std::vector<glm::vec3> points;
    for (int i = 0; i <= m; ++i) points.push_back(start + stride * static_cast<float>(i));
    return points;
}

// The first point lies at (radius, startY, 0), and a positive heightStep leads downwards. The
// defaults of 30 points at 15 degrees turn through 29 * 15 = 435 degrees and drop 7.25 units.
std::vector<glm::vec3> PoolSlideGenerator::GenerateSpiral(int count, float radius, float heightStep, float angleDeg,
                                                          float startY) {
    const float stepRadians = angleDeg * engine::Mathf::PI / 180.0f;
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        const float angle = stepRadians * static_cast<float>(i);
        points.emplace_back(std::cos(angle) * radius, startY - static_cast<float>(i) * heightStep,
                            std::sin(angle) * radius);
    }
    return points;
}

std::shared_ptr<engine::Mesh> PoolSlideGenerator::GenerateTubeMeshFromPoints(
    const std::vector<glm::vec3>& points) const {
    auto mesh = engine::Mesh::Create();
    const int n = static_cast<int>(points.size());
    const int sides = radialSegments;
    // A single point has no direction, and the loop below would read points[-1] for it. Callers
    // get an empty mesh here, not null.
    if (n < 2 || sides <= 0) return mesh;

    std::vector<glm::vec3> vertices;
    vertices.reserve(static_cast<std::size_t>(n) * sides);
    for (int k = 0; k < n; ++k) {
        // The direction leads to the next point; the last point has none and reuses the span
        // before it.
        glm::vec3 d = k + 1 < n ? points[k + 1] - points[k] : points[k] - points[k - 1];
        // Points that coincide give no direction to normalize, so +z stands in.
        if (engine::Vector3::Magnitude(d) < 0.001f) d = glm::vec3(0.0f, 0.0f, 1.0f);
        // Unit length makes the dot product below a cosine: 0.9 is about 26 degrees from the
        // vertical. Nearer than that, the cross product with up would shrink towards zero.
        d = engine::Vector3::Normalize(d);
        // A path running straight up or down takes +z as its reference instead of up.
        const glm::vec3 reference = std::fabs(glm::dot(d, glm::vec3(0, 1, 0))) > 0.9f ? glm::vec3(0, 0, 1)
                                                                                     : glm::vec3(0, 1, 0);
        // side and lift are at right angles to d and to each other, both as long as the radius, so
        // the cosine and sine below trace a circle across the path.
        const glm::vec3 side = engine::Vector3::Normalize(engine::Vector3::Cross(reference, d)) * slideRadius;
        const glm::vec3 lift = engine::Vector3::Normalize(engine::Vector3::Cross(d, side)) * slideRadius;
        for (int s = 0; s < sides; ++s) {
            const float theta = (static_cast<float>(s) * (2.0f * engine::Mathf::PI)) / static_cast<float>(sides);
            vertices.push_back(points[k] + side * std::cos(theta) + lift * std::sin(theta));
        }
    }

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(6) * sides * (n - 1));
    // Two triangles fill each quad between ring i - 1 and ring i. The modulo closes the ring: with
    // 12 sides, i = 1 and s = 11 give a = 11, b = 23, c = 0, e = 12. The index order sets which
    // way the faces look, and the ends of the tube stay open.
    for (int i = 1; i < n; ++i) {
        for (int s = 0; s < sides; ++s) {
            const int a = (i - 1) * sides + s;
            const int b = i * sides + s;
            const int c = (i - 1) * sides + (s + 1) % sides;
            const int e = i * sides + (s + 1) % sides;
            triangles.insert(triangles.end(), {a, b, c, c, b, e});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Normals and bounds are worked out from the mesh's data, so both lists must be set before.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}
