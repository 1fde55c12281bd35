#include "game/progress/ChallengeTable.h"

#include <cmath>

#include "game/core/SettingsKeys.h"

namespace game {

const std::array<Challenge, kChallengeCount>& Challenges() {
    // clang-format off
    static const std::array<Challenge, kChallengeCount> challenges{{
        {&keys::COLLECT_1000_MEAT_CHALLENGETICK, ChallengeFamily::Meat, 1000, "You're so meaty!", "1.000 meat collected"},
        {&keys::COLLECT_5000_MEAT_CHALLENGETICK, ChallengeFamily::Meat, 5000, "You really like your meat!", "5.000 meat collected"},
        {&keys::COLLECT_10000_MEAT_CHALLENGETICK, ChallengeFamily::Meat, 10000, "Meat is meat and a lion must eat", "10.000 meat collected"},
        {&keys::COLLECT_50000_MEAT_CHALLENGETICK, ChallengeFamily::Meat, 50000, "Meat-eater", "50.000 meat collected"},
        {&keys::COLLECT_100000_MEAT_CHALLENGETICK, ChallengeFamily::Meat, 100000, "You really like your meat, huh?", "100.000 meat collected"},
        {&keys::COLLECT_1000000_MEAT_CHALLENGETICK, ChallengeFamily::Meat, 1000000, "You carnivore you", "1.000.000 meat collected"},
        {&keys::COLLECT_5_WINGS_CHALLENGETICK, ChallengeFamily::Wings, 5, "It's a bird, its a plane, no it's just a lion with wings", "5 wings collected"},
        {&keys::COLLECT_10_WINGS_CHALLENGETICK, ChallengeFamily::Wings, 10, "Who needs pigs to fly when a lion can", "10 wings collected"},
        {&keys::COLLECT_15_WINGS_CHALLENGETICK, ChallengeFamily::Wings, 15, "Up up and away", "15 wings collected"},
        {&keys::COLLECT_20_WINGS_CHALLENGETICK, ChallengeFamily::Wings, 20, "You so fly", "20 wings collected"},
        {&keys::COLLECT_25_WINGS_CHALLENGETICK, ChallengeFamily::Wings, 25, "Bye bye birdy hello lion", "25 wings collected"},
        {&keys::COLLECT_5_CROWNS_CHALLENGETICK, ChallengeFamily::Crowns, 5, "Basher", "5 crowns collected"},
        {&keys::COLLECT_10_CROWNS_CHALLENGETICK, ChallengeFamily::Crowns, 10, "Who gonna stop me huh?", "10 crowns collected"},
        {&keys::COLLECT_15_CROWNS_CHALLENGETICK, ChallengeFamily::Crowns, 15, "Bulldozers", "15 crowns collected"},
        {&keys::COLLECT_20_CROWNS_CHALLENGETICK, ChallengeFamily::Crowns, 20, "Smashed", "20 crowns collected"},
        {&keys::COLLECT_25_CROWNS_CHALLENGETICK, ChallengeFamily::Crowns, 25, "You're royalty!", "25 crowns collected"},
        {&keys::RUN_1000_METERS_CHALLENGETICK, ChallengeFamily::Meters, 1000, "Run forest run!", "1.000 meters run"},
        {&keys::RUN_5000_METERS_CHALLENGETICK, ChallengeFamily::Meters, 5000, "Now that's a fast cat", "5.000 meters run"},
        {&keys::RUN_10000_METERS_CHALLENGETICK, ChallengeFamily::Meters, 10000, "Meow more like we out", "10.000 meters run"},
        {&keys::RUN_50000_METERS_CHALLENGETICK, ChallengeFamily::Meters, 50000, "Faster than a speeding bullet", "50.000 meters run"},
        {&keys::RUN_100000_METERS_CHALLENGETICK, ChallengeFamily::Meters, 100000, "Cheetah who", "100.000 meters run"},
        {&keys::RUN_1000000_METERS_CHALLENGETICK, ChallengeFamily::Meters, 1000000, "Fastest cat in the world", "1.000.000 meters run"},
    }};
    // clang-format on
    return challenges;
}

double ChallengeCounter(ChallengeFamily family, std::optional<float> rideDistance) {
    switch (family) {
        case ChallengeFamily::Meat:
            return keys::TotalMeat.Get();
        case ChallengeFamily::Wings:
            return keys::SavedWingsAttempts.Get();
        case ChallengeFamily::Crowns:
            return keys::SavedCrownAttempts.Get();
        case ChallengeFamily::Meters:
            return std::floor(static_cast<double>(rideDistance.value_or(keys::Distance.Get())));
    }
    return 0.0;
}

}  // namespace game
