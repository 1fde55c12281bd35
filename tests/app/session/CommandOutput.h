#pragma once
// Running a shell command from a test and reading all it prints.

#include <string>

namespace tiltride::testing {

struct CommandOutput {
    int exitCode = -1;  ///< -1: it did not run or did not exit by itself
    std::string text;   ///< what it printed on stdout (add 2>&1 to the command for stderr)
};

CommandOutput RunCommand(const std::string& command);

}  // namespace tiltride::testing
