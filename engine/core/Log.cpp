/*
 * Sends each message to every live capture and, if its level is high enough, to stderr. Captures
 * enter themselves in a shared list when constructed and leave it when destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
LogLevel gConsoleLevel = LogLevel::Info;
std::vector<LogCapture*>& Captures() {
    // Made on first use, so a capture built during static initialisation already finds the list.
    static std::vector<LogCapture*> captures;
    return captures;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    for (LogCapture* capture : Captures()) {
        capture->entries_.push_back({level, std::string(message)});
    }
    if (level >= gConsoleLevel) {
        // The explicit length is needed because a string_view may lack a terminating zero.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    gConsoleLevel = level;
}
LogLevel Log::ConsoleLevel() {
    return gConsoleLevel;
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}

// Removed by value, so captures may end in any order; a leftover pointer would make Write use a
// dead object.
LogCapture::~LogCapture() {
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> LogCapture::Messages(LogLevel minimum) const {
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.level >= minimum) out.push_back(e.message);
    }
    return out;
}

// Matches a whole message, not a part of one.
bool LogCapture::Contains(std::string_view message) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message == message; });
}

}  // namespace engine
