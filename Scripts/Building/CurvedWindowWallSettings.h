#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// How CurvedWindowWallBuilder lays its windows out.
struct CurvedWindowWallSettings {
    engine::Ref<engine::GameObject> windowPrefab;
    int rows = 16;                   // windows per column
    float spacingAlongSpline = 0.9f; // wanted distance between columns
    float spacingY = 1.1f;           // height step between rows
    float bottomOffset = 0.8f;       // height of the lowest row above the spline
    float wallOffset = 0.0f;         // distance from the spline along the facing direction
    float jitter = 0.02f;            // largest random offset, sideways and vertically
    float missingRate = 0.02f;       // chance that a slot stays empty, 0 to 1
    bool faceInside = true;          // face against the side vector, else along it
};
