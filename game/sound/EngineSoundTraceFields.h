#pragma once

namespace game {

/// Offers the engine sound to `--trace` under "SoudController": the volume and pitch of the
/// low-load, throttle-push and high-load sources (null where a Simple engine has none) and
/// the two fades. Call once at start-up.
void RegisterEngineSoundTraceFields();

}  // namespace game
