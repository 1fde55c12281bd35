#include "tests/app/session/VirtualDisplay.h"

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tiltride::testing {

VirtualDisplay::VirtualDisplay(const std::string& screen) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    server_ = fork();
    if (server_ == 0) {
        close(pipeEnds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp(XVFB, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    // The server writes its display number once it accepts clients.
    std::string number;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    char c;
    while (server_ > 0 && poll(&ready, 1, 10000) == 1 && read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeEnds[0]);
    if (!number.empty()) name_ = ":" + number;
}

bool VirtualDisplay::StartWindowManager() {
    if (!ok()) return false;
    // openbox runs its start-up command once it has taken over the display.
    const std::string ready =
        std::filesystem::temp_directory_path() / ("tiltride-wm-ready-" + std::to_string(getpid()));
    std::filesystem::remove(ready);
    windowManager_ = fork();
    if (windowManager_ == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        setenv("DISPLAY", name_.c_str(), 1);
        const std::string startup = "touch " + ready;
        execlp(OPENBOX, "openbox", "--sm-disable", "--startup", startup.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int wait = 0; wait < 500 && windowManager_ > 0; ++wait) {
        if (std::filesystem::exists(ready)) {
            std::filesystem::remove(ready);
            return true;
        }
        if (waitpid(windowManager_, nullptr, WNOHANG) == windowManager_) break;
        usleep(20000);
    }
    windowManager_ = -1;
    return false;
}

VirtualDisplay::~VirtualDisplay() {
    for (pid_t process : {windowManager_, server_}) {
        if (process <= 0) continue;
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }
}

}  // namespace tiltride::testing
