#pragma once
// The challenge notice over the game-over screen: a banner that slides down from the top
// edge with the reached challenge's title and second line, and slides back up 2 s later.
// Hidden until a pass of its checker reaches something.

namespace engine {
class Transform;
}

namespace game {
class CheckNewChallenges;
}

namespace game::content {

inline constexpr const char* kChallengeNoticeName = "ChallengesPopup";

/// Builds the notice under parent (a screen's widget tree) with its icons in the atlas;
/// returns its checker, for the game-over screen's challenge button.
CheckNewChallenges* BuildChallengeNotice(engine::Transform& parent);

}  // namespace game::content
