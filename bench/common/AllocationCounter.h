#pragma once
// Counts heap allocations of the whole program (the benchmark replaces global operator
// new), so a benchmark can report allocations per frame or per step.

#include <cstddef>

namespace benchsupport {

/// Allocations made since the program started.
std::size_t AllocationCount();

}  // namespace benchsupport
