#pragma once
// The web pages the main menu opens, set when the game is built (CMake cache variables
// TILTRIDE_RATE_US_URL, TILTRIDE_PRIVACY_POLICY_URL, TILTRIDE_FEEDBACK_URL,
// TILTRIDE_TWITTER_URL, TILTRIDE_FACEBOOK_URL and TILTRIDE_MORE_GAMES_URL). An address left
// empty hides its button, and without the game's store page there is no rate prompt. The
// addresses open only through the application's opener, which takes http, https and mailto.

#include <string>

namespace game {

struct WebLinks {
    std::string rateUs;         ///< the game's page in the application store
    std::string privacyPolicy;  ///< the privacy policy (its text is also in the game)
    std::string feedback;       ///< the makers' web site or mail address
    std::string twitter;
    std::string facebook;
    std::string moreGames;  ///< the makers' page in the application store

    /// The addresses this build was made with.
    static const WebLinks& FromBuild();
};

/// Opens address in the browser when there is one; an empty address opens nothing.
void OpenWebLink(const std::string& address);

}  // namespace game
