#pragma once
// How dense the traffic is and where it appears and goes: the zones carried with the rider
// (in the rider's frame, +z ahead) that place cars on the road and take them off again. The
// lanes themselves are the road's (the highway's lane centres), handed in by the scene.
//
// Density. A new car is placed at the spawn zone's centre only once the car before has left
// the zone, so consecutive cars start about half the zone's length (plus half a car) apart
// along the road. The zone is 180 long at the start of a ride and the spawner shortens it to
// 0.8, 0.6 and 0.4 of that beyond 4000, 6000 and 10000 of distance: 144, 108 and 72. A car is
// thus placed every ~92, ~74, ~56 and ~38 units of road, somewhere on the four lanes. The
// rider, at 95 to 155 units/s against cars at 25 to 60, closes on them at about 70 to 130:
// at 70 it meets a car every ~1.3, 1.1, 0.8 and 0.55 s, one in its own lane every ~5.3, 4.2,
// 3.2 and 2.2 s. Two cars placed one after the other in the same lane start at least 36
// apart, beyond the 25 at which the one behind has to match the speed of the one ahead, so
// none ever stops in the fog.
//
// The spawn zone's centre sits 560 ahead, beyond the highway's fog (which ends at 520), so
// cars never appear in view. Cars that outrun the rider leave the spawn zone forwards and
// meet the front zone 15 beyond its far edge; cars the rider has passed go 55 to 65 behind,
// after the mirrors have shown them. In a pursuit the rear zone drops back to 90. Every zone
// is 60 wide, so all four lanes stay covered wherever the rider steers between the barriers.

#include <glm/vec3.hpp>

namespace game {

// Layer of every trigger volume of the traffic: ray casts never hit it, and the rider's
// side triggers (which react to layers 9 and 20) ignore it.
inline constexpr int kTrafficTriggerLayer = 2;
// Layer of the cars' solid bodies.
inline constexpr int kTrafficCarLayer = 20;

inline constexpr glm::vec3 kSpawnZoneCenter{0.0f, 2.0f, 560.0f};
inline constexpr glm::vec3 kSpawnZoneSize{60.0f, 8.0f, 180.0f};
inline constexpr glm::vec3 kFrontDeactivatorCenter{0.0f, 2.0f, 670.0f};
inline constexpr glm::vec3 kRearDeactivatorCenter{0.0f, 2.0f, -60.0f};
inline constexpr glm::vec3 kDeactivatorSize{60.0f, 8.0f, 10.0f};

/// The rider's close-overtake zone (the score's bonus trigger), centred on the rider: a car
/// counts when its body comes within 2 of the rider's centre line, that is when the rider
/// passes it with about a metre and a half to spare. Riding in the middle of its lane the
/// rider passes the cars in the next lanes 5 or more away, which earns nothing. It is 6
/// long so that even a car closing at 130 units/s overlaps it in three physics steps.
inline constexpr glm::vec3 kCloseOvertakeZoneSize{4.0f, 3.0f, 6.0f};

/// Clones per car template: enough that the densest traffic (about 20 cars between the
/// zones) seldom waits for an idle car. The two-way pool has twice the templates.
inline constexpr int kOneWayClonesPerTemplate = 5;
inline constexpr int kTwoWayClonesPerTemplate = 3;

}  // namespace game
