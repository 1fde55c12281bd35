#include "game/content/cars/TrafficCars.h"

#include "game/content/cars/CarBuilder.h"

namespace game {

namespace {

constexpr glm::vec4 kGlass{0.12f, 0.16f, 0.22f, 1.0f};
constexpr glm::vec4 kDarkGrey{0.2f, 0.2f, 0.22f, 1.0f};
constexpr glm::vec4 kTrim{0.1f, 0.1f, 0.11f, 1.0f};
/// The glass sits this much inside the body's sides, the roof a little less.
constexpr float kGlassInset = 0.16f;
constexpr float kRoofInset = 0.1f;
constexpr float kRoofThickness = 0.07f;

/// A passenger car's profile from the front back: bonnet, windscreen, roof, rear window,
/// and what is left of the length is the boot.
struct Profile {
    float bonnet;
    float windscreen;
    float roof;
    float rearWindow;
    float cabinHeight;
};

/// A lower body with the bonnet and boot on top, and on it a glass cabin: the windscreen and
/// rear window as ramps, the side windows split by pillars, the roof painted. The body comes
/// first, as the painted block of the car.
std::vector<CarBlock> PassengerCar(float width, float length, float floorY, float bodyHeight,
                                   const Profile& p, glm::vec4 paint) {
    const float top = floorY + bodyHeight;
    const float cabinY = top + p.cabinHeight / 2;
    const float glassWidth = width - kGlassInset;
    const float front = length / 2;
    const float screenFront = front - p.bonnet;
    const float roofFront = screenFront - p.windscreen;
    const float roofBack = roofFront - p.roof;
    const float roofZ = (roofFront + roofBack) / 2;
    std::vector<CarBlock> blocks{
        {{0.0f, floorY + bodyHeight / 2, 0.0f}, {width, bodyHeight, length}, paint},
        {{0.0f, cabinY, screenFront - p.windscreen / 2},
         {glassWidth, p.cabinHeight, p.windscreen},
         kGlass,
         CarShape::RampUpToTheBack},
        {{0.0f, cabinY, roofZ}, {glassWidth, p.cabinHeight, p.roof}, kGlass},
        {{0.0f, cabinY, roofBack - p.rearWindow / 2},
         {glassWidth, p.cabinHeight, p.rearWindow},
         kGlass,
         CarShape::RampUpToTheFront},
        {{0.0f, top + p.cabinHeight + kRoofThickness / 2, roofZ},
         {width - kRoofInset, kRoofThickness, p.roof + 0.12f},
         paint},
        // The pillar between the front and rear side windows, and the door mirrors.
        {{0.0f, cabinY, roofZ + p.roof * 0.1f}, {glassWidth + 0.02f, p.cabinHeight, 0.1f}, paint},
    };
    for (float side : {-1.0f, 1.0f})
        blocks.push_back({{side * (width / 2 + 0.06f), top + 0.1f, screenFront - 0.1f},
                          {0.12f, 0.1f, 0.16f},
                          paint});
    return blocks;
}

CarLook Hatchback() {
    CarLook look;
    look.name = "Car_Hatchback";
    look.length = 3.9f;
    look.width = 1.75f;
    look.height = 1.56f;
    look.blocks = PassengerCar(1.75f, 3.9f, 0.3f, 0.62f, {0.95f, 0.7f, 1.55f, 0.45f, 0.55f},
                               {0.8f, 0.1f, 0.1f, 1.0f});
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
    // Three boxes: a long bonnet, the cabin, a boot behind the sloping rear window.
    look.blocks = PassengerCar(1.8f, 4.6f, 0.3f, 0.6f, {1.2f, 0.75f, 1.2f, 0.65f, 0.5f},
                               {0.15f, 0.3f, 0.75f, 1.0f});
    look.axles = {1.4f, -1.4f};
    look.wheelRadius = 0.32f;
    look.lampHeight = 0.72f;
    look.maxSpeed = 34.0f;
    return look;
}

CarLook Suv() {
    const glm::vec4 green{0.15f, 0.45f, 0.25f, 1.0f};
    CarLook look;
    look.name = "Car_SUV";
    look.length = 4.8f;
    look.width = 1.95f;
    look.height = 1.91f;
    // Tall and square: a short bonnet, an upright screen, a long roof and a near-flat back.
    look.blocks = PassengerCar(1.95f, 4.8f, 0.45f, 0.78f, {1.0f, 0.45f, 2.75f, 0.25f, 0.6f}, green);
    for (float side : {-1.0f, 1.0f})
        look.blocks.push_back({{side * 0.75f, 1.88f, -0.35f}, {0.06f, 0.05f, 2.6f}, kTrim});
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
        // The box behind a steeply raked screen over a stubby bonnet.
        {{0.0f, 1.72f, -0.5f}, {2.0f, 1.15f, 4.2f}, white},
        {{0.0f, 1.72f, 1.95f}, {1.9f, 1.15f, 0.7f}, kGlass, CarShape::RampUpToTheBack},
        {{0.0f, 1.2f, 0.0f}, {2.02f, 0.12f, 5.22f}, {0.2f, 0.5f, 0.85f, 1.0f}},
        {{-1.01f, 1.75f, 1.2f}, {0.04f, 0.7f, 0.9f}, kGlass},
        {{1.01f, 1.75f, 1.2f}, {0.04f, 0.7f, 0.9f}, kGlass},
        {{0.0f, 1.75f, -2.61f}, {1.2f, 0.5f, 0.03f}, kGlass},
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
    // A cab with an upright back window, then the open bed.
    look.blocks = PassengerCar(1.95f, 5.3f, 0.45f, 0.8f, {1.3f, 0.5f, 1.0f, 0.12f, 0.58f}, orange);
    // The bed: its floor, two side walls, a front wall and the tailgate.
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
        // The wind deflector over the cab, up to the trailer's roof.
        {{0.0f, 3.4f, 4.3f}, {2.3f, 0.8f, 2.0f}, cab, CarShape::RampUpToTheBack},
        {{0.0f, 2.45f, -1.6f}, {2.5f, 2.7f, 7.8f}, {0.8f, 0.8f, 0.82f, 1.0f}},
        {{0.0f, 1.3f, -1.6f}, {2.52f, 0.15f, 7.82f}, {0.75f, 0.1f, 0.1f, 1.0f}},
        // The fuel tanks and steps under the cab.
        {{-0.95f, 0.75f, 2.6f}, {0.5f, 0.5f, 1.2f}, {0.7f, 0.72f, 0.75f, 1.0f}},
        {{0.95f, 0.75f, 2.6f}, {0.5f, 0.5f, 1.2f}, {0.7f, 0.72f, 0.75f, 1.0f}},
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
