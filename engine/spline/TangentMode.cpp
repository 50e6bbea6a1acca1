/*
 * Gives a tangent mode's name as text; a value outside the enum, possible through a cast, gives
 * "Unknown".
 */
#include "engine/spline/TangentMode.h"

namespace engine {

const char* ToString(TangentMode mode) {
    switch (mode) {
        case TangentMode::Broken: return "Broken";
        case TangentMode::Mirrored: return "Mirrored";
        case TangentMode::Linear: return "Linear";
        case TangentMode::AutoSmooth: return "AutoSmooth";
    }
    return "Unknown";
}

}  // namespace engine
