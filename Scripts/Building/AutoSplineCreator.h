#pragma once

#include <string>

#include "engine/core/CommandTable.h"
#include "engine/core/Component.h"
#include "engine/spline/Spline.h"

// Design-time tool: fills the spline container on its object with a gentle
// quarter-sine bend along +z.
class AutoSplineCreator : public engine::Behaviour<AutoSplineCreator> {
public:
    // --- Curve Settings ---
    float length = 40.0f;      // forward extent along +z
    float curveAmount = 10.0f; // sideways extent of the bend along x
    int pointCount = 5;        // knots; at least 2
    // --- Direction ---
    bool curveRight = true;    // bend toward +x, else toward -x

    static const engine::CommandTable<AutoSplineCreator>& Commands();
    bool RunCommand(const std::string& text) { return Commands().Run(*this, text); }

    // The object carries a spline container, as the editor adds one with it.
    void Awake() override;
    // "Create Gentle Curve Spline": replaces the container's spline.
    void CreateSpline();

    // An open spline of pointCount auto-smoothed knots on
    // x = ±curveAmount × sin(π/2 × z / length), from the origin to (±curveAmount, 0, length).
    static engine::Spline MakeBend(float length, float curveAmount, int pointCount, bool curveRight);
};
