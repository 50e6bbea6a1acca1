/*
 * Generates a quarter-sine bend as a spline; the static MakeBend does the work from its arguments
 * alone, so other builders can use it without this component.
 */
#include "Scripts/Building/AutoSplineCreator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/spline/SplineContainer.h"

const engine::CommandTable<AutoSplineCreator>& AutoSplineCreator::Commands() {
    static const engine::CommandTable<AutoSplineCreator> table = {
        {"Create Gentle Curve Spline", &AutoSplineCreator::CreateSpline},
    };
    return table;
}

void AutoSplineCreator::Awake() {
    gameObject()->GetOrAddComponent<engine::SplineContainer>();
}

void AutoSplineCreator::CreateSpline() {
    gameObject()->GetOrAddComponent<engine::SplineContainer>()->SetSpline(
        MakeBend(length, curveAmount, pointCount, curveRight));
}

engine::Spline AutoSplineCreator::MakeBend(float length, float curveAmount, int pointCount, bool curveRight) {
    engine::Spline spline;
    for (int i = 0; i < pointCount; ++i) {
        // Dividing by pointCount - 1 puts the last knot exactly at t = 1. With 5 knots, length 40
        // and curveAmount 10, the middle knot has t = 0.5 and sits about 7.07 sideways at z = 20.
        const float t = static_cast<float>(i) / static_cast<float>(pointCount - 1);
        const float s = std::sin(t * engine::Mathf::PI * 0.5f) * curveAmount;
        spline.Add(engine::BezierKnot(glm::vec3(curveRight ? s : -s, 0.0f, t * length)));
    }
    spline.SetClosed(false);
    // Smooth through every knot, the outgoing handle leading.
    spline.SetTangentMode(engine::TangentMode::AutoSmooth);
    return spline;
}
