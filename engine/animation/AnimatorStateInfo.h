#pragma once

#include <string>

namespace engine {

// What an animator reports of a state it is playing. normalizedTime counts
// cycles: 2.25 is a quarter into the third pass.
struct AnimatorStateInfo {
    int nameHash = 0;
    double normalizedTime = 0.0;
    float length = 0.0f;  // seconds of one cycle at speed 1
    bool valid = false;   // false when there is no such state (no transition, no controller)

    bool IsName(const std::string& name) const;
};

}  // namespace engine
