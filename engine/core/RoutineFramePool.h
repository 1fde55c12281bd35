#pragma once
// Where routine frames live: blocks are kept after a routine ends and handed to the next
// routine of the same size, so starting routines in a running ride (a segment's recycling
// timer, a car's start-up) allocates nothing once the first ones have run. Main thread only.

#include <cstddef>

namespace engine {

class RoutineFramePool {
  public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size);
};

}  // namespace engine
