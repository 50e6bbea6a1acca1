/*
 * Builds a helical ramp as a grid of quads, with segments along the climb and bands across the
 * width. Point places each grid corner, and both meshes take their corners from it with the same
 * bands, so the collider surface matches the visible top. Segments counts the climb plus the level
 * run at its end, and Point subtracts that run again to find where climbing stops.
 */
#include "Scenes/World/SpiralRampMesh.h"

#include <algorithm>
#include <cmath>

#include "Scenes/World/MeshBuilder.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Mathf.h"

namespace {
constexpr int kSegmentsPerTurn = 32;
constexpr int kFlatSegments = kSegmentsPerTurn / 4;
// The corners of a climbing quad do not lie in one plane, and narrower bands keep the bend in each
// small.
constexpr int kRadialBands = 3;
}  // namespace

// With the defaults, 4 / 3.6 * 32 = 35.6 rounds up to 36, plus 8 level segments makes 44. The
// minimum of 4 also keeps Point from dividing by zero when the rise is 0. The pitch must not be 0.
int SpiralRampMesh::Segments() const {
    return std::max(4, static_cast<int>(std::ceil(rise / pitch * kSegmentsPerTurn))) + kFlatSegments;
}

glm::vec3 SpiralRampMesh::Point(int segment, float radius) const {
    const int climbing = Segments() - kFlatSegments;
    const float turnStep = 360.0f / kSegmentsPerTurn;
    // Counted back from the end, so the climb finishes exactly at endAngle. With the defaults,
    // segment 0 is at -225 degrees, segment 36 at 180 and segment 44 at 270.
    const float angle = endAngle + static_cast<float>(segment - climbing) * turnStep;
    // Spreads the rise over whole segments, so the real pitch can be slightly below the one asked
    // for; the cap holds the last quarter turn level.
    const float height = rise * std::min(1.0f, static_cast<float>(segment) / static_cast<float>(climbing));
    const float a = angle * engine::Mathf::Deg2Rad;
    return centre + glm::vec3(std::sin(a) * radius, height, std::cos(a) * radius);
}

std::shared_ptr<engine::Mesh> SpiralRampMesh::Surface() const {
    MeshBuilder b;
    const float band = (outerRadius - innerRadius) / kRadialBands;
    for (int s = 0; s < Segments(); ++s) {
        for (int k = 0; k < kRadialBands; ++k) {
            const float r0 = innerRadius + band * k, r1 = r0 + band;
            // Going outward first and then along the climb makes the quad face up.
            b.AddQuad(Point(s, r0), Point(s, r1), Point(s + 1, r1), Point(s + 1, r0));
        }
    }
    return b.ToMesh("SpiralRampSurface");
}

std::shared_ptr<engine::Mesh> SpiralRampMesh::Visual() const {
    MeshBuilder b;
    const glm::vec3 down(0.0f, -thickness, 0.0f);
    const float band = (outerRadius - innerRadius) / kRadialBands;
    for (int s = 0; s < Segments(); ++s) {
        for (int k = 0; k < kRadialBands; ++k) {
            const float r0 = innerRadius + band * k, r1 = r0 + band;
            const glm::vec3 a = Point(s, r0), bb = Point(s + 1, r0), c = Point(s + 1, r1), d = Point(s, r1);
            b.AddQuad(a, d, c, bb);
            // The reverse order of the top quad, so that the underside faces down.
            b.AddQuad(a + down, bb + down, c + down, d + down);
        }
        const glm::vec3 o0 = Point(s, outerRadius), o1 = Point(s + 1, outerRadius);
        // Closes the outer rim once per segment, facing away from the post.
        b.AddQuad(o0 + down, o1 + down, o1, o0);
    }
    return b.ToMesh("SpiralRamp");
}
