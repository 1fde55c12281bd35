#pragma once
// What the house ads show: a mode or a location of the game, each with its picture, name, one
// line about it and its colours.

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace game::content {

struct HousePromo {
    std::string_view mode;      ///< the mode it shows, or empty
    std::string_view location;  ///< the location it shows, or empty
    std::string title;
    std::string line;
    const char* icon;  ///< its picture's sprite
    glm::vec4 accent;  ///< the picture's and the title's colour
    glm::vec4 sky;     ///< behind the picture
};

/// The next promo in turn, passing over the mode and the location the player has chosen.
const HousePromo& NextHousePromo(std::string_view chosenMode, std::string_view chosenLocation);

}  // namespace game::content
