#include "app/session/StopSignals.h"

#include <csignal>
#include <initializer_list>

#include <SDL_hints.h>

namespace tiltride {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void NoteStopSignal(int signal) {
    gStopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
    // SDL would turn SIGINT and SIGTERM into a quit event, in a window only; ours stop both
    // kinds of run the same way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignal() {
    return gStopSignal;
}

}  // namespace tiltride
