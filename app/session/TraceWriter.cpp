#include "app/session/TraceWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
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
    nlohmann::json line = {{"frame", frame},
                           {"time", engine.clock().time},
                           {"scene", engine.activeScene().name()},
                           {"objects", engine.objectCount()}};
    line.update(engine::TraceRegistry::Snapshot(engine));
    out_ << line.dump() << '\n';
}

}  // namespace tiltride
