#pragma once

namespace engine {

// How a spline keeps a knot's tangents.
enum class TangentMode {
    Broken,      // both handles left exactly as set
    Mirrored,    // tangentIn is kept at -tangentOut (the outgoing handle leads)
    Linear,      // both handles zero: straight spans into and out of the knot
    AutoSmooth,  // handles computed from the neighbouring knots (see Spline)
};

const char* ToString(TangentMode mode);

}  // namespace engine
