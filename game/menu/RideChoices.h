#pragma once
// The ride's three choices in the settings store: mode ("CurGamenMode"), location
// ("CurLocationMode") and motorbike ("MotorbikeName"). The main menu makes them; a ride started
// from the command line rides the stored ones, its --mode, --location and --bike options
// written first.

#include <optional>
#include <string>

namespace game {

/// Writes each given choice, then fills every choice still missing with the main menu's
/// first-run value ("OneWayMode", "Highway", "SUZUKIDR200S"); stored choices not given stay.
/// A name that is no mode, location or motorbike of the game writes nothing: false, with the
/// reason (naming the accepted names) in error.
bool ApplyRideChoices(const std::optional<std::string>& mode,
                      const std::optional<std::string>& location,
                      const std::optional<std::string>& motorbike, std::string& error);

}  // namespace game
