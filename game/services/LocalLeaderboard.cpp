#include "game/services/LocalLeaderboard.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

const StringKey& KeyOf(int mode) {
    static const std::array<const StringKey*, 4> keysByMode{
        &keys::Leaderboard_OneWay, &keys::Leaderboard_TwoWays, &keys::Leaderboard_PolicePursuit,
        &keys::Leaderboard_TimeTrial};
    return *keysByMode[static_cast<std::size_t>(std::clamp(mode, 0, 3))];
}

std::optional<std::vector<LeaderboardEntry>> Parse(const std::string& text) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) return std::nullopt;
    std::vector<LeaderboardEntry> table;
    for (const nlohmann::json& row : parsed) {
        if (!row.is_object() || !row.contains("score") || !row["score"].is_number_integer())
            return std::nullopt;
        LeaderboardEntry entry;
        entry.score = row["score"].get<int>();
        entry.distance = row.value("distance", 0.0f);
        entry.bike = row.value("bike", "");
        entry.location = row.value("location", "");
        entry.date = row.value("date", "");
        table.push_back(std::move(entry));
    }
    return table;
}

}  // namespace

std::optional<std::size_t> LocalLeaderboard::Insert(std::vector<LeaderboardEntry>& table,
                                                    LeaderboardEntry entry) {
    // After every entry that scores at least as much: an equal score does not push out the
    // ride that reached it first.
    const auto place = std::find_if(table.begin(), table.end(), [&](const LeaderboardEntry& e) {
        return e.score < entry.score;
    });
    const auto rank = static_cast<std::size_t>(place - table.begin());
    if (rank >= kSize) return std::nullopt;
    table.insert(place, std::move(entry));
    if (table.size() > kSize) table.resize(kSize);
    return rank;
}

std::vector<LeaderboardEntry> LocalLeaderboard::Load(int mode) {
    const StringKey& key = KeyOf(mode);
    if (!key.Exists()) return {};
    const std::string text = key.Get();
    if (std::optional<std::vector<LeaderboardEntry>> table = Parse(text)) return *table;
    // Kept aside before anything is written over it.
    const StringKey damaged{key.name() + "_Damaged"};
    damaged.Set(text);
    key.Set("[]");
    engine::Log::Error("The leaderboard " + std::string(kNames[std::clamp(mode, 0, 3)]) +
                       " kept in \"" + key.name() + "\" cannot be read; it is kept under \"" +
                       damaged.name() + "\" and the leaderboard starts again");
    return {};
}

void LocalLeaderboard::Save(int mode, const std::vector<LeaderboardEntry>& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (const LeaderboardEntry& e : table) {
        rows.push_back({{"score", e.score},
                        {"distance", e.distance},
                        {"bike", e.bike},
                        {"location", e.location},
                        {"date", e.date}});
    }
    KeyOf(mode).Set(rows.dump());
}

std::string LocalLeaderboard::Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace game
