#include "tests/app/session/CommandOutput.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace tiltride::testing {

CommandOutput RunCommand(const std::string& command) {
    CommandOutput output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.text.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) output.exitCode = WEXITSTATUS(status);
    return output;
}

}  // namespace tiltride::testing
