#include "game/traffic/CarPoolManager.h"

#include "engine/core/GameObject.h"
#include "game/traffic/TrafficMode.h"

namespace game {

void CarPoolManager::Awake() {
    typeOfGameMode = CurrentTrafficMode();
    if (typeOfGameMode != kPolicePursuitModeIndex && !obstacles.empty()) obstacles.pop_back();
}

void CarPoolManager::Start() {
    for (poolCarObstacle& entry : obstacles) {
        for (int i = 0; i < entry.poolAmount; ++i) {
            engine::GameObject* car = engine::Instantiate(entry.carPrefab, glm::vec3(0.0f),
                                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            entry.pool.push_back(car);
            car->transform().SetParent(&transform(), true);
            car->SetActive(false);
            car->name = entry.carPrefab.name;
            carList.push_back(car);
        }
    }
}

int CarPoolManager::ActiveCarCount() const {
    int active = 0;
    for (const engine::GameObject* car : carList) {
        if (car->activeInHierarchy()) ++active;
    }
    return active;
}

}  // namespace game
