// Ctrl-C, kill and a closed terminal stop a headless run the way its limit would: the
// report is written, the store closed, and the exit code says which signal it was.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/app/TiltrideCli.h"

namespace {

using namespace tiltride::test;

class TiltrideStop : public TiltrideCli {
  protected:
    /// Starts a ten-minute headless ride and waits until its first frame is traced.
    pid_t StartLongRide() {
        const pid_t child = fork();
        if (child == 0) {
            const std::string data = Path("data"), report = Path("report.json"),
                              trace = Path("trace.jsonl"), log = Path("output.txt");
            freopen(log.c_str(), "w", stderr);
            execl(TILTRIDE_EXE, TILTRIDE_EXE, "--headless", "--seconds", "600", "--data-dir",
                  data.c_str(), "--report", report.c_str(), "--trace", trace.c_str(), "--mode",
                  "TwoWayMode", static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Read(Path("trace.jsonl")).find('\n') == std::string::npos &&
               std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return child;
    }
};

TEST_F(TiltrideStop, StopSignalEndsTheRunWithItsReportAndExitCode) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const pid_t child = StartLongRide();
        ASSERT_GT(child, 0);
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n"
                                       << Read(Path("output.txt"));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << Read(Path("output.txt"));

        const nlohmann::json report = nlohmann::json::parse(Read(Path("report.json")));
        EXPECT_GT(report["frames"].get<int>(), 0);
        EXPECT_LT(report["frames"].get<int>(), 600 * 60);
        EXPECT_EQ(report["settings"]["CurGamenMode"]["value"], "TwoWayMode");
        EXPECT_EQ(report["settings"]["CurGamenMode"]["stored"], true);
        EXPECT_NE(Read(Path("output.txt")).find("stopped by signal " + std::to_string(signal)),
                  std::string::npos);
    }
}

}  // namespace
