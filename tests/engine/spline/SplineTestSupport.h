#pragma once

#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/spline/Spline.h"

// A vertical helix winding about the y axis and dropping as it turns.
struct Helix {
    float radius = 4.0f;
    float dropPerTurn = 3.0f;
    float turns = 3.0f;
    int points = 137;

    float Angle(int i) const { return 2.0f * engine::Mathf::PI * turns * static_cast<float>(i) / (points - 1); }
    glm::vec3 Point(int i) const {
        const float a = Angle(i);
        return {radius * std::cos(a), -dropPerTurn * a / (2.0f * engine::Mathf::PI), radius * std::sin(a)};
    }
    engine::Spline MakeSpline(engine::TangentMode mode) const {
        engine::Spline spline;
        for (int i = 0; i < points; ++i) spline.Add(engine::BezierKnot(Point(i)), mode);
        return spline;
    }
    // Torsion of the continuous helix, the turn rate of a rotation-minimising
    // frame about the tangent relative to the Frenet frame.
    float Torsion() const {
        const float pitch = dropPerTurn / (2.0f * engine::Mathf::PI);
        return pitch / (radius * radius + pitch * pitch);
    }
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
