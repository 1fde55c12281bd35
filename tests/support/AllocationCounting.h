#pragma once
// Counts the heap allocations made between a start and a stop, through a replaced global
// operator new, for the tests that check a running frame allocates nothing.
// AddressSanitizer brings its own allocator (which the GL driver's libraries use too), so
// under it nothing is counted and those tests skip.

namespace testsupport {

/// Whether this build counts: not under AddressSanitizer.
bool CountsAllocations();
/// Starts counting from zero.
void StartCountingAllocations();
/// Stops counting; the allocations since the start.
long StopCountingAllocations();

}  // namespace testsupport
