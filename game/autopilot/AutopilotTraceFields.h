#pragma once

namespace game {

/// Adds the autopilot to `--trace`: the lane it heads for, the x it steers to, its pedal and
/// the free road ahead in each lane. Call once at start-up.
void RegisterAutopilotTraceFields();

}  // namespace game
