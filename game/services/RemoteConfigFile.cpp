#include "game/services/RemoteConfigFile.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/serial/FileBytes.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

std::filesystem::path& CommandLineFile() {
    static std::filesystem::path file;
    return file;
}

/// The text as a JSON object, or nullopt with what is wrong with it.
std::optional<nlohmann::json> ParseObject(const std::string& text, std::string& problem) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        problem = "it is not valid JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problem = "it holds a JSON " + std::string(parsed.type_name()) + ", not an object";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

void RemoteConfigFile::UseFile(std::filesystem::path file) {
    CommandLineFile() = std::move(file);
}

std::filesystem::path RemoteConfigFile::FileForThisRun() {
    if (!CommandLineFile().empty()) return CommandLineFile();
    const std::filesystem::path& folder = engine::PersistentDataPath();
    return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

RemoteConfigFile::RemoteConfigFile(std::filesystem::path file) : file_(std::move(file)) {}

void RemoteConfigFile::Fetch(std::function<void(ConfigOrigin)> completed) {
    const ConfigOrigin origin = Read();
    completed(origin);
}

ConfigOrigin RemoteConfigFile::Read() {
    values_ = nlohmann::json::object();
    if (file_.empty()) return ConfigOrigin::Default;
    std::error_code error;
    const bool present = std::filesystem::exists(file_, error);
    if (error) return FallBack("it cannot be looked at (" + error.message() + ")");
    if (!present) return ConfigOrigin::Default;

    std::string readError;
    const auto bytes = engine::serial::ReadFileBytes(file_, kMaxFileBytes, readError);
    if (!bytes) return FallBack(readError);
    const std::string text(bytes->begin(), bytes->end());
    std::string problem;
    std::optional<nlohmann::json> parsed = ParseObject(text, problem);
    if (!parsed) return FallBack(problem);
    values_ = std::move(*parsed);
    // Kept as the file said it, for a later run whose file is damaged.
    const std::string kept = values_.dump();
    if (keys::RemoteConfigCache.Get() != kept) keys::RemoteConfigCache.Set(kept);
    return ConfigOrigin::Remote;
}

ConfigOrigin RemoteConfigFile::FallBack(const std::string& problem) {
    const std::string what = "The remote settings " + file_.string() + " are not used: " + problem;
    std::string cacheProblem;
    std::optional<nlohmann::json> cached;
    if (keys::RemoteConfigCache.Exists())
        cached = ParseObject(keys::RemoteConfigCache.Get(), cacheProblem);
    if (!cached) {
        engine::Log::Warning(what + "; the defaults apply");
        return ConfigOrigin::Default;
    }
    engine::Log::Warning(what + "; the values of an earlier run apply");
    values_ = std::move(*cached);
    return ConfigOrigin::Cached;
}

bool RemoteConfigFile::GetBool(std::string_view key, bool fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (found->is_boolean()) return found->get<bool>();
    engine::Log::Warning("The remote setting \"" + std::string(key) + "\" in " + file_.string() +
                         " is " + found->dump() + ", not true or false; it reads as " +
                         (fallback ? "true" : "false"));
    return fallback;
}

}  // namespace game
