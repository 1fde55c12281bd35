#include "app/session/WindowMemory.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace tiltride {
namespace {

using engine::SettingsStore;

/// A whole number within [least, most]: what a stored window value must be.
struct Range {
    int least;
    int most;
    const char* meaning;
};

constexpr Range kSide{1, engine::render::kLargestWindowSide, "a window side from 1 to 16384"};
constexpr Range kCorner{-engine::render::kLargestWindowSide * 8,
                        engine::render::kLargestWindowSide * 8, "a position on the desktop"};
constexpr Range kSwitch{0, 1, "0 or 1"};

std::string Describe(const SettingsStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* number = std::get_if<float>(&value))
        return std::to_string(*number) + " (a float)";
    return "\"" + std::get<std::string>(value) + "\"";
}

/// The stored value of key when it is a whole number in range; nothing when the key is
/// missing or (with a warning naming the fallback) holds something else.
std::optional<int> Read(const std::vector<SettingsStore::Entry>& entries, const char* key,
                        Range range, const std::string& fallback) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [key](const SettingsStore::Entry& e) { return e.key == key; });
    if (entry == entries.end()) return std::nullopt;
    const int* number = std::get_if<int>(&entry->value);
    if (number && *number >= range.least && *number <= range.most) return *number;
    engine::Log::Warning("Stored \"" + std::string(key) + "\" is " + Describe(entry->value) +
                         ", not " + range.meaning + ": " + fallback);
    return std::nullopt;
}

}  // namespace

engine::render::WindowPlacement RememberedWindow(const SettingsStore& store,
                                                 const engine::render::WindowPlacement& defaults) {
    const std::vector<SettingsStore::Entry> entries = store.All();
    engine::render::WindowPlacement placement = defaults;
    placement.size.x =
        Read(entries, kWindowWidthKey, kSide, "using " + std::to_string(defaults.size.x))
            .value_or(defaults.size.x);
    placement.size.y =
        Read(entries, kWindowHeightKey, kSide, "using " + std::to_string(defaults.size.y))
            .value_or(defaults.size.y);
    const std::optional<int> x = Read(entries, kWindowXKey, kCorner, "centring the window");
    const std::optional<int> y = Read(entries, kWindowYKey, kCorner, "centring the window");
    if (x && y) placement.position = glm::ivec2(*x, *y);
    if (const std::optional<int> fullScreen =
            Read(entries, kFullScreenKey, kSwitch,
                 defaults.fullScreen ? "opening full screen" : "opening a window"))
        placement.fullScreen = *fullScreen == 1;
    return placement;
}

void RememberWindow(SettingsStore& store, const engine::render::WindowPlacement& placement) {
    store.SetInt(kWindowWidthKey, placement.size.x);
    store.SetInt(kWindowHeightKey, placement.size.y);
    if (placement.position) {
        store.SetInt(kWindowXKey, placement.position->x);
        store.SetInt(kWindowYKey, placement.position->y);
    }
    store.SetInt(kFullScreenKey, placement.fullScreen ? 1 : 0);
}

}  // namespace tiltride
