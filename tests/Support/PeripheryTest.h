/*
 * Adds to the generator fixture a way to build partition leaves by hand, so that a slide test can
 * choose the exact geometry, and a tolerance check for vectors.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"
#include "Scripts/Generation/RoomSlides.h"
#include "Scripts/Generation/SlideShapes.h"
#include "Scripts/Generation/TunnelSlides.h"

// The generator fixture for the slide operations that no flow calls.
class PeripheryTest : public GeneratorTest {
protected:
    // A leaf with its partition, room, level and type.
    static std::shared_ptr<BSPNode> Room(engine::RectInt rect, engine::RectInt room, int level,
                                         RoomType type = RoomType::Normal, int nodeNo = 0) {
        // The values are stored as given: nothing checks that room lies within rect, so the caller
        // must pass a consistent pair.
        auto node = std::make_shared<BSPNode>();
        node->rect = rect;
        node->room = room;
        node->level = level;
        node->roomType = type;
        node->nodeNo = nodeNo;
        return node;
    }
};

// Each vector expression is evaluated once, and a failing axis does not stop the others from being
// checked.
#define EXPECT_VEC3_NEAR(actual, expected, tolerance)          \
    do {                                                       \
        const glm::vec3 a_ = (actual), e_ = (expected);        \
        EXPECT_NEAR(a_.x, e_.x, tolerance) << "x";             \
        EXPECT_NEAR(a_.y, e_.y, tolerance) << "y";             \
        EXPECT_NEAR(a_.z, e_.z, tolerance) << "z";             \
    } while (0)
