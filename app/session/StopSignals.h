#pragma once
// The signals that ask a run to stop (SIGINT from Ctrl-C, SIGTERM from kill or a service
// manager, SIGHUP from a closed terminal) end it as its limit would, windowed or headless:
// the frame finishes, the report is written, the store saves what waits and closes, and the
// program exits with 128 + the signal's number, as a shell reports a signalled program. A
// second signal of the same kind ends the program at once.

namespace tiltride {

/// Installs the handlers; call before anything else starts (SDL among them).
void CatchStopSignals();
/// The stop signal that arrived, or 0 while none has.
int StopSignal();

}  // namespace tiltride
