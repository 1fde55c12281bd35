#pragma once
// The connectivity probe's request: a GET of one page that follows no redirect, gives up after
// a timeout, and keeps only the start of the body. It blocks its caller, so the probe runs it
// off the game thread.

#include <chrono>
#include <cstddef>
#include <string>

namespace game {

struct ProbeResponse {
    bool completed = false;  ///< a response came (any status); false: no connection, timeout...
    long status = 0;         ///< the HTTP status; 0 without a response
    std::string body;        ///< at most the bytes asked for, from the start of the body
};

/// Fetches address; the whole request, connection included, within timeout.
ProbeResponse FetchProbePage(const std::string& address, std::chrono::milliseconds timeout,
                             std::size_t bodyBytes);

}  // namespace game
