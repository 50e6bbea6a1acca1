#pragma once

#include <string>

#include "Scripts/Building/CurvedWindowWallSettings.h"
#include "engine/core/CommandTable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineContainer.h"

// Design-time tool: dresses a curved wall with copies of a window template in
// columns along a spline and rows above it, each turned to face across the
// curve, with a little random jitter and a few slots left out. The windows
// live under one child object, "Generated_CurvedWindowWall".
class CurvedWindowWallBuilder : public engine::Behaviour<CurvedWindowWallBuilder> {
public:
    // --- Spline ---
    engine::Ref<engine::SplineContainer> splineContainer;
    // --- Settings ---
    CurvedWindowWallSettings settings;
    // --- Generated Root ---
    engine::Ref<engine::GameObject> generatedRoot;

    static const engine::CommandTable<CurvedWindowWallBuilder>& Commands();
    bool RunCommand(const std::string& text) { return Commands().Run(*this, text); }

    // "Generate Window Wall": clears, then places the windows.
    void Generate();
    // "Clear Window Wall": destroys the generated root (at the end of the
    // frame), found by name when the reference was lost.
    void Clear();

private:
    // The spline's length from 128 straight pieces.
    float CalculateApproxLength() const;
    void PlaceColumn(int column, float u);
};
