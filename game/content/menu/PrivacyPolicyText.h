#pragma once
// The game's privacy policy, shown on the privacy page line by line: the game collects
// nothing and sends nothing, and says where the little it keeps lives.

#include <string>
#include <vector>

namespace game::content {

/// The policy, one screen line each (an empty string is a gap between paragraphs).
const std::vector<std::string>& PrivacyPolicyLines();

}  // namespace game::content
