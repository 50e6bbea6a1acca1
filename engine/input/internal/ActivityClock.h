#pragma once

#include <cstdint>

namespace engine {

// Orders uses of the input devices (and of the on-screen controls) across
// the process, so that the device used last can be told apart.
class ActivityClock {
public:
    // Larger than every stamp handed out before; never 0.
    static std::uint64_t Next();
};

}  // namespace engine
