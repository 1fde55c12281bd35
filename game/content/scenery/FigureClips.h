#pragma once
// The figures' procedural clips, on the parameters their scripts set.
//
// A pedestrian stands ("AllowIdle": breathing, looking about), walks ("AllowWalk": legs and
// arms swinging, moving itself on along its facing) and is frightened ("AllowFright": it
// leaps away from the road, turning aside, and throws up its arms, waving them while the
// fright lasts). The walk and the leap move the figure's root; the pose lock of its script
// takes back what it must.
//
// The warrior stands ready ("AllowAttack" false: spear up, shield out) and attacks ("AllowAttack":
// spear raised and thrust again and again, leaning into each thrust).

#include <glm/vec3.hpp>

namespace engine::render {
class Animator;
}

namespace game::content {

struct FigureRig;

/// walkSpeed: units/s along its facing. awayFromRoad: the way it leaps, in its own space.
void AddPedestrianClips(engine::render::Animator& animator, const FigureRig& rig, float walkSpeed,
                        glm::vec3 awayFromRoad);
void AddWarriorClips(engine::render::Animator& animator, const FigureRig& rig);

}  // namespace game::content
