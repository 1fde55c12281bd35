#pragma once
// The traffic pool, on the object named "PoolManager". Every traffic car of a ride is cloned
// here before the first frame and then only switched on by the spawn zone and off by the
// deactivation zones, so a ride creates and destroys no cars. The last entry of obstacles
// is the police car's, used only in the police pursuit mode.

#include <vector>

#include "engine/core/Component.h"
#include "game/traffic/poolCarObstacle.h"

namespace engine {
class GameObject;
}

namespace game {

class CarPoolManager : public engine::Component {
  public:
    std::vector<poolCarObstacle> obstacles;    ///< pool entries; the last is the police car's
    std::vector<engine::GameObject*> carList;  ///< every clone of every entry, in creation order
    int typeOfGameMode = 1;                    ///< mode index, read at creation

    /// Reads the mode; outside the police pursuit the police entry is dropped.
    void Awake() override;
    /// Clones every entry poolAmount times: idle, under this object, named as the template.
    void Start() override;

    /// Clones now on the road.
    int ActiveCarCount() const;
};

}  // namespace game
