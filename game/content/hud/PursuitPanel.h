#pragma once
// The police pursuit's panel, with its PolicePursuitMenuController on the HUD's root: under the
// score, five wanted stars and the distance bar (red, full with the police car at the rider),
// sliding down from above the screen when a pursuit starts and back up after it; and the
// siren's glow at the screen's edges, blue at the left and red at the right, flashing with the
// police car's roof lights. All hidden until a pursuit.

namespace engine {
class Transform;
}

namespace game::content {

inline constexpr const char* kPursuitPanelName = "PolicePursuitMenu";

void BuildPursuitPanel(engine::Transform& hudRoot);

}  // namespace game::content
