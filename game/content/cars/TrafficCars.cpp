#include "game/content/cars/TrafficCars.h"

#include "game/content/cars/CarBuilder.h"

namespace game {

namespace {

constexpr glm::vec4 kGlass{0.12f, 0.16f, 0.22f, 1.0f};
constexpr glm::vec4 kDarkGrey{0.2f, 0.2f, 0.22f, 1.0f};

/// A passenger car: a lower body, a glass cabin on it and a roof on that.
std::vector<CarBlock> Saloon(float width, float length, float floorY, float bodyHeight,
                             float cabinLength, float cabinHeight, float cabinZ, glm::vec4 paint) {
    const float top = floorY + bodyHeight;
    return {
        {{0.0f, floorY + bodyHeight / 2, 0.0f}, {width, bodyHeight, length}, paint},
        {{0.0f, top + cabinHeight / 2, cabinZ}, {width - 0.12f, cabinHeight, cabinLength}, kGlass},
        {{0.0f, top + cabinHeight + 0.03f, cabinZ},
         {width - 0.08f, 0.06f, cabinLength - 0.15f},
         paint},
    };
}

CarLook Hatchback() {
    CarLook look;
    look.name = "Car_Hatchback";
    look.length = 3.9f;
    look.width = 1.75f;
    look.height = 1.56f;
    look.blocks = Saloon(1.75f, 3.9f, 0.3f, 0.7f, 2.2f, 0.5f, -0.35f, {0.8f, 0.1f, 0.1f, 1.0f});
    look.axles = {1.25f, -1.25f};
    look.wheelRadius = 0.31f;
    look.lampHeight = 0.75f;
    look.maxSpeed = 30.0f;
    return look;
}

CarLook Sedan() {
    CarLook look;
    look.name = "Car_Sedan";
    look.length = 4.6f;
    look.width = 1.8f;
    look.height = 1.48f;
    look.blocks = Saloon(1.8f, 4.6f, 0.3f, 0.64f, 2.3f, 0.48f, -0.2f, {0.15f, 0.3f, 0.75f, 1.0f});
    look.axles = {1.4f, -1.4f};
    look.wheelRadius = 0.32f;
    look.lampHeight = 0.72f;
    look.maxSpeed = 34.0f;
    return look;
}

CarLook Suv() {
    CarLook look;
    look.name = "Car_SUV";
    look.length = 4.8f;
    look.width = 1.95f;
    look.height = 1.91f;
    look.blocks = Saloon(1.95f, 4.8f, 0.45f, 0.8f, 3.2f, 0.6f, -0.35f, {0.15f, 0.45f, 0.25f, 1.0f});
    look.axles = {1.5f, -1.5f};
    look.wheelRadius = 0.42f;
    look.wheelWidth = 0.3f;
    look.lampHeight = 0.95f;
    look.maxSpeed = 32.0f;
    return look;
}

CarLook Van() {
    const glm::vec4 white{0.92f, 0.92f, 0.9f, 1.0f};
    CarLook look;
    look.name = "Car_Van";
    look.length = 5.2f;
    look.width = 2.0f;
    look.height = 2.35f;
    look.blocks = {
        {{0.0f, 0.75f, 0.0f}, {2.0f, 0.8f, 5.2f}, white},
        {{0.0f, 1.75f, -0.3f}, {2.0f, 1.2f, 4.6f}, white},
        {{0.0f, 1.2f, 0.0f}, {2.02f, 0.12f, 5.22f}, {0.2f, 0.5f, 0.85f, 1.0f}},
        {{0.0f, 1.75f, 2.02f}, {1.9f, 0.75f, 0.04f}, kGlass},
        {{-1.01f, 1.75f, 1.5f}, {0.04f, 0.7f, 0.9f}, kGlass},
        {{1.01f, 1.75f, 1.5f}, {0.04f, 0.7f, 0.9f}, kGlass},
    };
    look.axles = {1.8f, -1.7f};
    look.wheelRadius = 0.35f;
    look.lampHeight = 0.8f;
    look.maxSpeed = 27.0f;
    return look;
}

CarLook Pickup() {
    const glm::vec4 orange{0.95f, 0.6f, 0.1f, 1.0f};
    CarLook look;
    look.name = "Car_Pickup";
    look.length = 5.3f;
    look.width = 1.95f;
    look.height = 1.91f;
    look.blocks = Saloon(1.95f, 5.3f, 0.45f, 0.8f, 1.9f, 0.6f, 0.75f, orange);
    // The open bed behind the cab: its floor, two side walls, a front wall and the tailgate.
    look.blocks.push_back({{0.0f, 1.26f, -1.35f}, {1.79f, 0.02f, 2.5f}, kDarkGrey});
    look.blocks.push_back({{-0.935f, 1.45f, -1.35f}, {0.08f, 0.4f, 2.5f}, orange});
    look.blocks.push_back({{0.935f, 1.45f, -1.35f}, {0.08f, 0.4f, 2.5f}, orange});
    look.blocks.push_back({{0.0f, 1.45f, -0.12f}, {1.95f, 0.4f, 0.08f}, orange});
    look.blocks.push_back({{0.0f, 1.45f, -2.61f}, {1.95f, 0.4f, 0.08f}, orange});
    look.axles = {1.7f, -1.6f};
    look.wheelRadius = 0.4f;
    look.wheelWidth = 0.3f;
    look.lampHeight = 0.95f;
    look.maxSpeed = 29.0f;
    return look;
}

CarLook Truck() {
    const glm::vec4 cab{0.45f, 0.2f, 0.55f, 1.0f};
    CarLook look;
    look.name = "Car_Truck";
    look.length = 11.0f;
    look.width = 2.5f;
    look.height = 3.8f;
    look.blocks = {
        {{0.0f, 0.8f, 0.0f}, {1.2f, 0.3f, 11.0f}, kDarkGrey},
        {{0.0f, 1.9f, 4.3f}, {2.5f, 2.2f, 2.4f}, cab},
        {{0.0f, 2.4f, 5.51f}, {2.2f, 0.8f, 0.04f}, kGlass},
        {{-1.26f, 2.4f, 4.9f}, {0.04f, 0.7f, 0.9f}, kGlass},
        {{1.26f, 2.4f, 4.9f}, {0.04f, 0.7f, 0.9f}, kGlass},
        {{0.0f, 2.45f, -1.6f}, {2.5f, 2.7f, 7.8f}, {0.8f, 0.8f, 0.82f, 1.0f}},
        {{0.0f, 1.3f, -1.6f}, {2.52f, 0.15f, 7.82f}, {0.75f, 0.1f, 0.1f, 1.0f}},
    };
    look.axles = {4.4f, 1.6f, 0.6f, -3.6f, -4.7f};
    look.wheelRadius = 0.5f;
    look.wheelWidth = 0.35f;
    look.lampHeight = 1.0f;
    look.maxSpeed = 25.0f;
    look.turningSpeed = 0.08f;
    look.semiTruck = true;
    return look;
}

}  // namespace

std::vector<CarLook> TrafficCarLooks() {
    return {Hatchback(), Sedan(), Suv(), Van(), Pickup(), Truck()};
}

std::vector<engine::Prefab> TrafficCarTemplates(const TrafficLanes& lanes, bool oppositeDirCar) {
    std::vector<engine::Prefab> templates;
    for (const CarLook& look : TrafficCarLooks())
        templates.push_back(CarBuilder::Template(look, lanes, oppositeDirCar));
    return templates;
}

}  // namespace game
