#pragma once
// Everything the program registers with the engine before the first scene loads: the
// scenes it can load and the fields that `--trace` writes.

namespace tiltride {

void RegisterScenes();
void RegisterTraceFields();

}  // namespace tiltride
