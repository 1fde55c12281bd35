#pragma once
// One logger for the whole program. Messages go to stderr (and to any capture a test
// or the run report installs) with their level; warnings and errors are what a run
// report lists.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Messages below this level are not printed to stderr (captures still see them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
};

/// Collects every message written while it lives, for tests and the run report.
/// Captures nest; each sees all messages written during its own lifetime.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    /// Messages only, in order, optionally from a minimum level up.
    std::vector<std::string> Messages(LogLevel minimum = LogLevel::Debug) const;
    bool Contains(std::string_view message) const;
    void Clear() { entries_.clear(); }

  private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
