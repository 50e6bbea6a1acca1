/*
 * Turns a generated bend into a flat strip mesh. Generate first replaces the spline, then walks it
 * in even parameter steps, placing a left and right vertex at each sample, joins neighbouring
 * pairs with two triangles and hands the mesh to the object's filter. It fetches or adds the
 * components it needs, so it does not depend on Awake having run.
 */
#include "Scripts/Building/AutoCurvedFloorBuilder.h"

#include "Scripts/Building/AutoSplineCreator.h"
#include "engine/core/GameObject.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineContainer.h"

const engine::CommandTable<AutoCurvedFloorBuilder>& AutoCurvedFloorBuilder::Commands() {
    static const engine::CommandTable<AutoCurvedFloorBuilder> table = {
        {"Generate Curved Floor", &AutoCurvedFloorBuilder::Generate},
    };
    return table;
}

void AutoCurvedFloorBuilder::Awake() {
    gameObject()->GetOrAddComponent<engine::SplineContainer>();
    gameObject()->GetOrAddComponent<engine::MeshFilter>();
    gameObject()->GetOrAddComponent<engine::MeshRenderer>();
}

void AutoCurvedFloorBuilder::Generate() {
    auto* container = gameObject()->GetOrAddComponent<engine::SplineContainer>();
    container->SetSpline(AutoSplineCreator::MakeBend(length, curveAmount, pointCount, true));

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    glm::vec3 previous = container->EvaluatePosition(0.0f);
    float distance = 0.0f;
    for (int k = 0; k <= samples; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(samples);
        const glm::vec3 p = container->EvaluatePosition(u);
        glm::vec3 forward = engine::Vector3::Normalize(container->EvaluateTangent(u));
        // A vanishing tangent has no direction, so the strip falls back to +z instead of
        // collapsing to zero width.
        if (glm::dot(forward, forward) < 0.001f) forward = glm::vec3(0.0f, 0.0f, 1.0f);
        // For a forward of +z this gives +x, so the even vertices lie on the left edge and the odd
        // ones on the right.
        const glm::vec3 side = engine::Vector3::Normalize(engine::Vector3::Cross(glm::vec3(0, 1, 0), forward));
        if (k > 0) distance += engine::Vector3::Distance(previous, p);
        previous = p;
        // Texture coordinates in world units: across 0..floorWidth, along the sampled distance.
        vertices.push_back(p - side * (floorWidth * 0.5f));
        uv.emplace_back(0.0f, distance);
        vertices.push_back(p + side * (floorWidth * 0.5f));
        uv.emplace_back(floorWidth, distance);
    }

    std::vector<int> triangles;
    for (int k = 0; k < samples; ++k) {
        const int i = 2 * k;
        // Vertices i and i + 1 are one pair, i + 2 and i + 3 the next. This winding makes the edge
        // cross product point up; 64 samples give 130 vertices and 128 triangles.
        triangles.insert(triangles.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
    }

    auto mesh = engine::Mesh::Create("AutoCurvedFloor");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    gameObject()->GetOrAddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    // Without a floorMaterial the renderer keeps the material it has.
    if (floorMaterial) gameObject()->GetOrAddComponent<engine::MeshRenderer>()->SetSharedMaterial(floorMaterial);
}
