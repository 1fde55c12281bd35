#pragma once
// --trace: one JSON line per traced frame with the fields components registered.

#include <fstream>
#include <string>

namespace engine {
class Engine;
}

namespace tiltride {

class TraceWriter {
  public:
    /// Opens the file; false with an error message when it cannot be written.
    bool Open(const std::string& path, int every, std::string& error);
    bool isOpen() const { return out_.is_open(); }
    /// Writes the line of the frame just run, if it is one to trace.
    void WriteFrame(engine::Engine& engine);

  private:
    std::ofstream out_;
    int every_ = 1;
};

}  // namespace tiltride
