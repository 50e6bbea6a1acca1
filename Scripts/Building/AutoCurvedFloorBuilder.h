#pragma once

#include <memory>
#include <string>

#include "engine/core/CommandTable.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

// Design-time tool: makes a gentle quarter-sine bend on its object's spline
// container and lays a flat floor strip of fixed width along it into the
// object's mesh holder. The strip lines up with the spline when the object
// stands at the origin unrotated and unscaled.
class AutoCurvedFloorBuilder : public engine::Behaviour<AutoCurvedFloorBuilder> {
public:
    float length = 48.0f;      // forward extent along +z
    float curveAmount = 8.0f;  // sideways extent, always toward +x
    int pointCount = 8;        // knots; at least 2
    float floorWidth = 4.0f;
    int samples = 64;          // strip segments; at least 1
    std::shared_ptr<engine::Material> floorMaterial;

    static const engine::CommandTable<AutoCurvedFloorBuilder>& Commands();
    bool RunCommand(const std::string& text) { return Commands().Run(*this, text); }

    // The object carries a spline container, a mesh holder and a mesh renderer.
    void Awake() override;
    // "Generate Curved Floor": replaces the spline and the mesh.
    void Generate();
};
