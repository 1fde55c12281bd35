#pragma once
// The local leaderboards: one per mode, its ten best rides (score, distance, motorbike,
// location, date), highest score first; a ride that scores the same as one already there goes
// below it. Each is kept in the settings store as a JSON array under its mode's key
// ("Leaderboard_OneWay"...). A stored table that cannot be read is logged, kept aside under
// the same key with "_Damaged" after it, and the board starts again empty.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LeaderboardEntry {
    int score = 0;
    float distance = 0.0f;  ///< world units
    std::string bike;       ///< as "MotorbikeName" stores it
    std::string location;   ///< as "CurLocationMode" stores it
    std::string date;       ///< YYYY-MM-DD, local time

    bool operator==(const LeaderboardEntry&) const = default;
};

class LocalLeaderboard {
  public:
    static constexpr std::size_t kSize = 10;
    /// The leaderboards by mode index (0 one-way ... 3 time trial).
    static constexpr std::array<std::string_view, 4> kNames{
        "leaderboard_one_way", "leaderboard_two_ways", "leaderboard_police_pursuit",
        "leaderboard_time_trial"};

    /// Puts entry into table in its place: the rank it took (0 the top), or nullopt when it
    /// does not make the top kSize. The table stays at most kSize long.
    static std::optional<std::size_t> Insert(std::vector<LeaderboardEntry>& table,
                                             LeaderboardEntry entry);

    /// The stored table of the mode (0..3).
    static std::vector<LeaderboardEntry> Load(int mode);
    static void Save(int mode, const std::vector<LeaderboardEntry>& table);

    /// Today's local date as the entries keep it.
    static std::string Today();
};

}  // namespace game
