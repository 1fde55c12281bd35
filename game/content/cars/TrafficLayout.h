#pragma once
// How dense the traffic is and where it appears and goes: the zones carried with the rider
// (in the rider's frame, +z ahead) that place cars on the road and take them off again. The
// lanes themselves are the road's (the highway's lane centres), handed in by the scene.
//
// Density. A new car is placed at the spawn zone's centre only once the car before has left
// the zone, so consecutive cars start about half the zone's length (plus half a car) apart
// along the road. The zone is 90 long at the start of a ride and the spawner shortens it to
// 0.8, 0.6 and 0.4 of that beyond 4000, 6000 and 10000 of distance: 72, 54 and 36. A car is
// thus placed every ~47, ~38, ~29 and ~20 units of road, somewhere on the four lanes: some
// twelve to twenty-five cars between the rider and the fog, three or more in each lane. The
// rider, at 95 to 155 units/s against cars at 25 to 60, closes on them at about 70 to 130:
// at 70 it meets one in its own lane every ~2.7, 2.2, 1.7 and 1.1 s, and one beside it in
// the next lane as often. The ride does not start on an empty road: its first frame fills
// the road from 90 ahead up to the zone at the zone's spacing. A car placed behind another
// in the same lane starts at least some 12 units behind its tail in the densest band, and
// slows to the speed of the one ahead rather than stopping.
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
inline constexpr glm::vec3 kSpawnZoneSize{60.0f, 8.0f, 90.0f};
inline constexpr glm::vec3 kFrontDeactivatorCenter{0.0f, 2.0f, 670.0f};
inline constexpr glm::vec3 kRearDeactivatorCenter{0.0f, 2.0f, -60.0f};
inline constexpr glm::vec3 kDeactivatorSize{60.0f, 8.0f, 10.0f};
/// The road the ride starts on is already full: cars from this far ahead up to the spawn
/// zone, placed as the zone places them.
inline constexpr float kStartTrafficFrom = 90.0f;
inline constexpr float kStartTrafficSpacing = kSpawnZoneSize.z * 0.5f;

/// Clones per car template: enough that the densest traffic (about 35 cars between the
/// zones) seldom waits for an idle car. The two-way pool has twice the templates, and its
/// oncoming cars pass quickly, so fewer of each are on the road at once.
inline constexpr int kOneWayClonesPerTemplate = 8;
inline constexpr int kTwoWayClonesPerTemplate = 5;

}  // namespace game
