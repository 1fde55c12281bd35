#pragma once
// JSON for the files a run writes (trace, report). Their strings come from outside as often
// as not (settings, file names in log lines) and need not be valid UTF-8: a byte that is not
// is written as U+FFFD instead of failing the whole file.

#include <string>

#include <nlohmann/json.hpp>

namespace tiltride {

/// `value` as JSON text; indent < 0 gives one line.
std::string ToJsonText(const nlohmann::json& value, int indent = -1);

}  // namespace tiltride
