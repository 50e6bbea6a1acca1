/*
 * Gives the builder tests a running engine, a builder with its build root, and named templates to
 * place. Because a placed copy keeps its template's name as a prefix, the helpers can turn the
 * root's children back into template names and report them as objects, positions or counts.
 * Children feeds Placed and Counts, and Placed feeds Positions, so all of them see direct children
 * of the root and nothing else. A test that changes a template or the root must do so before it
 * builds.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Support/LogCapture.h"
#include "Support/MapFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

// A scene with a builder, its build root and one plain template per
// template field. Placed copies are told apart by their template's name
// (a copy is named after its template plus "(Clone)").
class BuilderTest : public ::testing::Test {
protected:
    BuilderTest() {
        builderObject = engine::GameObject::Create("Builder");
        builder = builderObject->AddComponent<PoolMapBuilder>();
        root = engine::GameObject::Create("BuildRoot");
        // The helpers below look under this root, so objects built without it do not appear in
        // their results.
        builder->buildRoot = root->transform();
        SetAllTemplates();
    }

    static engine::GameObject* Template(const std::string& name) { return engine::GameObject::CreateTemplate(name); }

    // Each field gets a template with a name of its own; two fields sharing a name could not be
    // told apart in the results.
    void SetAllTemplates() {
        PoolMapBuilder& b = *builder;
        b.floorPrefab = Template("Floor");
        b.airFloorPrefab = Template("AirFloor");
        b.wallPrefab = Template("Wall");
        b.outerWallPrefab = Template("OuterWall");
        b.halfWallPrefab = Template("HalfWall");
        b.pillarPrefab = Template("Pillar");
        b.poolFloorPrefab = Template("PoolFloor");
        b.waterPrefab = Template("Water");
        b.stairNorthPrefab = Template("StairN");
        b.stairSouthPrefab = Template("StairS");
        b.stairWestPrefab = Template("StairW");  // StairEast is left unset on purpose
        b.stairNorth2xPrefab = Template("StairN2x");
        b.stairSouth2xPrefab = Template("StairS2x");
        b.stairEast2xPrefab = Template("StairE2x");
        b.stairWest2xPrefab = Template("StairW2x");
        // Slot 0 serves spans of up to one level and slot 1 serves longer ones.
        b.spiralStairPrefabs = {Template("Spiral1"), Template("Spiral2")};
        b.railNorthPrefab = Template("RailN");
        b.railSouthPrefab = Template("RailS");
        b.railEastPrefab = Template("RailE");
        b.railWestPrefab = Template("RailW");
        b.ceilingPrefab = Template("Ceiling");
        b.ceilingLightPrefab = Template("Light");
        b.goalPrefab = Template("Goal");
    }

    static std::string BaseName(const engine::GameObject& go) {
        const std::string& name = go.name();
        const std::string suffix = "(Clone)";
        // Strips the suffix at the end of the name alone: "Wall(Clone)" becomes "Wall". The strict
        // > keeps a name that is nothing but the suffix from turning into an empty string.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return name.substr(0, name.size() - suffix.size());
        return name;
    }

    static std::string Describe(const std::string& name, const glm::vec3& p) {
        // Two decimals hide float noise, so exact string comparison works, but differences below
        // about 0.005 can go unseen. A negative zero prints as "-0.00" and would not match "0.00".
        return fmt::format("{} ({:.2f}, {:.2f}, {:.2f})", name, p.x, p.y, p.z);
    }

    std::vector<engine::GameObject*> Children() const {
        std::vector<engine::GameObject*> out;
        // Child order is the order of placement, which the tests on pass order depend on.
        for (int i = 0; i < root->transform()->childCount(); ++i)
            out.push_back(root->transform()->GetChild(i)->gameObject());
        return out;
    }

    // The placed copies of the named templates, in placement order.
    std::vector<engine::GameObject*> Placed(std::initializer_list<std::string> names) const {
        std::vector<engine::GameObject*> out;
        // Walking the children in the outer loop keeps placement order, whatever the order of the
        // names. A name given twice would list its copies twice.
        for (engine::GameObject* go : Children())
            for (const std::string& name : names)
                if (BaseName(*go) == name) out.push_back(go);
        return out;
    }
    // The braces select the list overload; without them this function would call itself without
    // end.
    std::vector<engine::GameObject*> Placed(const std::string& name) const { return Placed({name}); }

    // "Name (x, y, z)" for each placed copy of the named templates, in order.
    std::vector<std::string> Positions(std::initializer_list<std::string> names) const {
        std::vector<std::string> out;
        for (engine::GameObject* go : Placed(names)) out.push_back(Describe(BaseName(*go), go->transform()->position()));
        return out;
    }

    // How many copies of each template were placed.
    std::map<std::string, int> Counts() const {
        std::map<std::string, int> out;
        // A missing key starts at zero, so templates with no copies are absent from the map and
        // need no entry in an expected result.
        for (engine::GameObject* go : Children()) ++out[BaseName(*go)];
        return out;
    }

    // Members are constructed in this order and before the constructor's body, so the engine
    // exists when the body creates its objects. It is also destroyed after the log capture.
    engine::Engine eng;
    engine::GameObject* builderObject = nullptr;
    PoolMapBuilder* builder = nullptr;
    engine::GameObject* root = nullptr;
    LogCapture capturedLog;
};

// Quaternions are equal as rotations (q and -q are the same turn).
inline ::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b, float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them. The
    // default tolerance of 1e-4 therefore accepts a difference of about 1.6 degrees.
    if (std::abs(glm::dot(a, b)) > 1.0f - tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}, {}) vs ({}, {}, {}, {})", a.x, a.y, a.z, a.w,
                                                        b.x, b.y, b.z, b.w);
}
