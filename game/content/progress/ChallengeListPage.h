#pragma once
// The list of the 22 challenges, reachable from the main menu: two columns (meat and wings on
// the left, crowns and metres on the right), each row a box with the challenge's tick mark,
// its title and its second line. A row's mark shows once its challenge is reached.

namespace engine {
class Transform;
}

namespace game {
class ChallengesController;
}

namespace game::content {

inline constexpr const char* kChallengeListPageName = "ChallengesPage";

/// Builds the page under parent (the menu's widget tree) over the whole screen, with its
/// icons in the atlas; returns its controller, which sets the marks before its first frame.
ChallengesController* BuildChallengeListPage(engine::Transform& parent);

}  // namespace game::content
