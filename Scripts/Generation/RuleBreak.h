#pragma once

#include <string>

// One way a map breaks a rule that keeps its stage playable: which rule, and
// where in words (the slide, pool or cell).
struct RuleBreak {
    std::string rule;
    std::string where;
};

// The rules' names, as RuleBreak::rule holds them.
namespace StageRule {
inline constexpr const char* kSlideOffGrid = "slide off the grid";
inline constexpr const char* kSlideInWall = "slide in a wall";
inline constexpr const char* kSlideUnderFloor = "slide under a floor";
inline constexpr const char* kSlideThroughCeiling = "slide through a ceiling";
inline constexpr const char* kSlidesTooClose = "slides too close";
inline constexpr const char* kSlideThroughIsland = "slide through an island";
inline constexpr const char* kSlideThroughStair = "slide through a stair";
inline constexpr const char* kStartOutOfReach = "slide start out of reach";
inline constexpr const char* kRideEndBlocked = "ride ends where the player cannot walk away";
inline constexpr const char* kNoWayOutOfWater = "ride ends in water with no way out";
inline constexpr const char* kIslandBlocked = "island in a wall or under a floor";
inline constexpr const char* kStairBlocked = "stair in a wall or under a floor";
inline constexpr const char* kStairMissesIsland = "stair misses its island";
inline constexpr const char* kPropOffFloor = "prop not on its floor";
inline constexpr const char* kCeilingStepOpen = "ceiling step open from below";
inline constexpr const char* kLargePoolWithoutSlide = "large pool without a slide";
}  // namespace StageRule
