#include "game/menu/WebLinks.h"

#include "engine/render/Application.h"

namespace game {

const WebLinks& WebLinks::FromBuild() {
    static const WebLinks links{TILTRIDE_RATE_US_URL,  TILTRIDE_PRIVACY_POLICY_URL,
                                TILTRIDE_FEEDBACK_URL, TILTRIDE_TWITTER_URL,
                                TILTRIDE_FACEBOOK_URL, TILTRIDE_MORE_GAMES_URL};
    return links;
}

void OpenWebLink(const std::string& address) {
    if (!address.empty()) engine::render::Application::OpenURL(address);
}

}  // namespace game
