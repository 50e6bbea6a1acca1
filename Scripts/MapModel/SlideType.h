#pragma once

// Shape family of a water slide.
enum class SlideType : int { Straight = 0, Curve = 1, Spiral = 2, Drop = 3 };
