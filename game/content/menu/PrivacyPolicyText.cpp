#include "game/content/menu/PrivacyPolicyText.h"

namespace game::content {

const std::vector<std::string>& PrivacyPolicyLines() {
    static const std::vector<std::string> lines{
        "Tiltride collects nothing about you and sends nothing anywhere.",
        "",
        "WHAT THE GAME KEEPS",
        "Your settings and your progress: money, bikes bought, locations",
        "opened, best scores and challenges. They are kept on this computer",
        "only, in the game's data folder (on Linux ~/.local/share/tiltride):",
        "settings.db and PlayerSaves.dat. Nothing else is written.",
        "",
        "WHAT THE GAME SENDS",
        "Nothing. It shows no adverts, counts no statistics, asks for no",
        "account and opens no connection to the internet while you play.",
        "",
        "LINKS",
        "A few buttons open web pages (feedback, the game's store page).",
        "They open in your own web browser, and only when you press them;",
        "what those pages do is up to them and your browser.",
        "",
        "YOUR DATA IS YOURS",
        "Delete the data folder to remove everything the game has kept.",
        "Copy it to keep your progress, or to take it to another computer.",
        "",
        "If this ever changes, this page changes first.",
    };
    return lines;
}

}  // namespace game::content
