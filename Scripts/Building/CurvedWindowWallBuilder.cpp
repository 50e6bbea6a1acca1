/*
 * Sets rows of window copies along a spline, under one generated root object. Generate clears the
 * earlier wall, makes a new root, derives the number of columns from the measured curve length and
 * calls PlaceColumn for each; the root must exist before that, as the windows are parented to it.
 * Gaps and jitter are random, so two runs can differ.
 */
#include "Scripts/Building/CurvedWindowWallBuilder.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace {

// Used both to name the root and to find it again in Clear, so the two must stay the same.
constexpr const char* kRootName = "Generated_CurvedWindowWall";
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

}  // namespace

const engine::CommandTable<CurvedWindowWallBuilder>& CurvedWindowWallBuilder::Commands() {
    static const engine::CommandTable<CurvedWindowWallBuilder> table = {
        {"Generate Window Wall", &CurvedWindowWallBuilder::Generate},
        {"Clear Window Wall", &CurvedWindowWallBuilder::Clear},
    };
    return table;
}

// Adds up 128 straight chords, so the result can fall slightly short of the true curve. The
// container must be set, which Generate checks first.
float CurvedWindowWallBuilder::CalculateApproxLength() const {
    float length = 0.0f;
    glm::vec3 previous = splineContainer->EvaluatePosition(0.0f);
    for (int k = 1; k <= 128; ++k) {
        const glm::vec3 p = splineContainer->EvaluatePosition(static_cast<float>(k) / 128.0f);
        length += engine::Vector3::Distance(previous, p);
        previous = p;
    }
    return length;
}

void CurvedWindowWallBuilder::Generate() {
    if (!splineContainer || !settings.windowPrefab) {
        engine::Debug::LogWarning("CurvedWindowWallBuilder: the spline container or the window template is missing");
        return;
    }
    Clear();
    engine::GameObject* root = engine::GameObject::Create(kRootName);
    root->transform()->SetParent(transform(), false);
    generatedRoot = root;

    // Evenly spaced in the spline's own parameter; a spacing of zero or less falls back to 2.
    const float wanted = std::floor(CalculateApproxLength() / settings.spacingAlongSpline);
    // A length of 41 with spacing 4 gives 10 intervals and so 11 columns, counting both ends.
    // Infinity and NaN fail these comparisons, and the upper limit keeps the cast within int
    // range.
    const int columns = wanted >= 2.0f && wanted < 1e6f ? static_cast<int>(wanted) : 2;
    for (int i = 0; i <= columns; ++i) PlaceColumn(i, static_cast<float>(i) / static_cast<float>(columns));
}

void CurvedWindowWallBuilder::PlaceColumn(int column, float u) {
    const glm::vec3 p = splineContainer->EvaluatePosition(u);
    const glm::vec3 forward = engine::Vector3::Normalize(splineContainer->EvaluateTangent(u));
    // Without a tangent there is no facing to build a rotation from, so the column is left out.
    if (glm::dot(forward, forward) < 0.001f) return;
    const glm::vec3 side = engine::Vector3::Normalize(engine::Vector3::Cross(kUp, forward));
    const glm::vec3 facing = settings.faceInside ? -side : side;
    const glm::quat rotation = engine::Quaternion::LookRotation(facing, kUp);

    for (int row = 0; row < settings.rows; ++row) {
        // Drawn for each window separately, so a missingRate of 0.25 leaves out about a quarter of
        // them.
        if (engine::Random::Value() < settings.missingRate) continue;
        const float sideways = engine::Random::Range(-settings.jitter, settings.jitter);
        const float upward = engine::Random::Range(-settings.jitter, settings.jitter);
        const glm::vec3 position = p + facing * settings.wallOffset +
                                   kUp * (settings.bottomOffset + settings.spacingY * static_cast<float>(row)) +
                                   side * sideways + kUp * upward;
        engine::GameObject* window =
            engine::Instantiate(settings.windowPrefab.get(), position, rotation, generatedRoot->transform());
        if (window) window->SetName(fmt::format("Window_{}_{}", column, row));
    }
}

void CurvedWindowWallBuilder::Clear() {
    if (!generatedRoot) {
        // When the reference is empty, a wall made earlier can still be found by name among this
        // object's children.
        if (engine::Transform* found = transform()->Find(kRootName)) generatedRoot = found->gameObject();
    }
    if (!generatedRoot) return;
    engine::Destroy(generatedRoot.get());
    generatedRoot = nullptr;
}
