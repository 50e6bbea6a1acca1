/*
 * Hands out increasing stamps from one process-wide counter, starting at 1.
 */
#include "engine/input/internal/ActivityClock.h"

namespace engine {

std::uint64_t ActivityClock::Next() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace engine
