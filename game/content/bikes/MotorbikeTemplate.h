#pragma once
// The rider templates of the four motorbikes: the object the game scene clones as "Player".
// One template per bike, each with PlayerControls wired to its own parts (camera, bike body,
// handlebar, speedometer needle, hands, mirrors, lights, sounds, dust), a kinematic body and
// its collider, and the bike's tuning values. The tree:
//
//   <template> (tag "Player", PlayerControls, Rigidbody, BoxCollider, AudioSource)
//     BikeAndCamera         pitched in a wheelie about the rear wheel's contact
//       Camera              the main camera, at the rider's eye 2.29 over the road
//       BikeSkin            leans; turned half round as the rider's lean expects; traffic
//                           measures the rider from it
//         Model             the bike's model space (+z ahead), layer 8
//           Body, Rider, SteerWheel (bar, hands, speedometer, mirrors, lamp), lights,
//           RearMirrorsCam, Dust, sounds
//     LensFlare
//     CarSpawnZone, front and rear car deactivation zones

#include <string_view>

#include "engine/core/Prefab.h"

namespace game::content {

/// The template of a motorbike by its stored name; any other name gives the Yamaha's.
engine::Prefab MotorbikeTemplate(std::string_view motorbikeName);

/// Local position of the rider's camera at rest, under BikeAndCamera.
inline constexpr float kCameraRestHeight = 2.29f;

}  // namespace game::content
