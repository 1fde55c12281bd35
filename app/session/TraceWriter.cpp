#include "app/session/TraceWriter.h"

#include <nlohmann/json.hpp>

#include "app/session/JsonText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TraceRegistry.h"

namespace tiltride {

bool TraceWriter::Open(const std::string& path, int every, std::string& error) {
    out_.open(path);
    if (!out_) {
        error = "cannot write the trace file " + path;
        return false;
    }
    every_ = every;
    return true;
}

void TraceWriter::WriteFrame(engine::Engine& engine) {
    if (!out_.is_open()) return;
    const long long frame = engine.clock().frameCount;
    if (frame % every_ != 0) return;
    try {
        nlohmann::json line = {{"frame", frame},
                               {"time", engine.clock().time},
                               {"scene", engine.activeScene().name()},
                               {"objects", engine.objectCount()}};
        line.update(engine::TraceRegistry::Snapshot(engine));
        out_ << ToJsonText(line) << '\n';
    } catch (const std::exception& error) {
        // The ride matters more than its trace: the trace stops, the run goes on.
        engine::Log::Error(std::string("Stopped the trace at frame ") + std::to_string(frame) +
                           ": " + error.what());
        out_.close();
    }
}

}  // namespace tiltride
