#pragma once

#include <vector>

#include "engine/spline/CurveFrame.h"

namespace engine {

class Spline;

// Carries a frame along sampled curve points turning it as little as
// possible about the tangent (parallel transport by double reflection, Wang
// et al. 2008), so a tube built on the frames does not twist, also on a
// helix. The first frame's up is the starting orientation.
class RotationMinimizingFrames {
public:
    // count frames (at least 2) at even steps of t from start to end, in the
    // spline's space, starting from the spline's up at start. A closed spline
    // sampled over its whole length gets its loop closed.
    static std::vector<CurveFrame> Along(const Spline& spline, float start, float end, int count);
    // Fills in the up of every frame after the first from the positions and
    // unit tangents.
    static void Transport(std::vector<CurveFrame>& frames);
    // For a closed loop whose last frame stands where the first does: a
    // transported frame comes back turned about the tangent; this spreads
    // the opposite turn evenly along the loop so the ends meet.
    static void CloseLoop(std::vector<CurveFrame>& frames);
};

}  // namespace engine
