#include "game/content/scenery/RoadsideFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "game/content/scenery/ActorParts.h"
#include "game/content/scenery/ClothingTextures.h"
#include "game/content/scenery/Figure.h"
#include "game/content/scenery/FigureClips.h"
#include "game/content/scenery/ScenerySounds.h"
#include "game/scenery/MiamiManScript.h"
#include "game/scenery/ZuluManScript.h"

namespace game::content {
namespace {

/// A pedestrian's trigger reaches from the pavement over the shoulder across the nearest
/// lane, a little behind it along the road and further ahead.
constexpr float kFrightReach = 11.5f;
constexpr float kFrightBehind = 5.0f;
constexpr float kFrightAhead = 25.0f;
constexpr float kWalkSpeed = 1.3f;
constexpr float kPedestrianSignal = 30.0f;
constexpr float kCityVisible = 75.0f;
/// A wake zone reaches this much beyond the farthest distance its actor reacts to: a few
/// steps of a fast rider, so the actor has seen it leave before it falls asleep.
constexpr float kWakeMargin = 5.0f;

constexpr std::array<glm::vec4, 3> kSkins{glm::vec4{0.78f, 0.58f, 0.42f, 1.0f},
                                          glm::vec4{0.55f, 0.38f, 0.26f, 1.0f},
                                          glm::vec4{0.36f, 0.24f, 0.17f, 1.0f}};
constexpr std::array<glm::vec4, 4> kRobes{
    glm::vec4{0.96f, 0.95f, 0.91f, 1.0f}, glm::vec4{0.62f, 0.56f, 0.46f, 1.0f},
    glm::vec4{0.30f, 0.34f, 0.44f, 1.0f}, glm::vec4{0.80f, 0.68f, 0.50f, 1.0f}};
constexpr std::array<glm::vec4, 3> kHair{glm::vec4{0.10f, 0.08f, 0.06f, 1.0f},
                                         glm::vec4{0.45f, 0.30f, 0.15f, 1.0f},
                                         glm::vec4{0.82f, 0.70f, 0.42f, 1.0f}};

template <class T, size_t N>
const T& Pick(const std::array<T, N>& items, int variant) {
    return items[static_cast<size_t>(std::abs(variant)) % N];
}

engine::GameObject* PlaceActor(const char* name, engine::Transform& parent, glm::vec3 at,
                               float yaw) {
    engine::GameObject* actor = engine::GameObject::Create(name, &parent);
    actor->transform().SetLocalPosition(at);
    actor->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return actor;
}

/// The way from the figure away from the road, in the figure's own space.
glm::vec3 AwayFromRoad(glm::vec3 at, float yaw) {
    const glm::vec3 away{at.x >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
    return glm::inverse(engine::math::EulerToQuat({0.0f, yaw, 0.0f})) * away;
}

/// The figure's trigger, in the road's terms: from a little behind the figure across to reach
/// towards the road, and from behind it along the road to ahead of it, the way the rider
/// comes from (+z), so the rider sees the fright it sets off.
void SenseTowardsRoad(engine::GameObject& figure, glm::vec3 at, float yaw, float reach,
                      float behind, float ahead) {
    constexpr float kBeyond = 1.5f;
    const float towardsRoad = at.x >= 0.0f ? -1.0f : 1.0f;
    const glm::vec3 size{reach + kBeyond, 4.0f, behind + ahead};
    const glm::vec3 center{towardsRoad * (reach - kBeyond) * 0.5f, 1.0f, (ahead - behind) * 0.5f};
    const glm::quat toFigure = glm::inverse(engine::math::EulerToQuat({0.0f, yaw, 0.0f}));
    MakeRiderSensor(figure, glm::abs(toFigure * size), toFigure * center);
}

/// A figure's voice and its trigger sleep with it: an audio source awake costs a look every
/// frame, heard or not, and a volume in the physics world a look every step.
engine::AudioSource* Voice(engine::GameObject& man) {
    return man.GetComponent<engine::AudioSource>();
}
engine::BoxCollider* Sense(engine::GameObject& man) {
    return man.GetComponent<engine::BoxCollider>();
}

template <class Script>
Script& MakePedestrian(engine::GameObject& man, glm::vec3 at, float yaw, const FigureRig& rig) {
    SenseTowardsRoad(man, at, yaw, kFrightReach, kFrightBehind, kFrightAhead);
    auto* animator = man.AddComponent<engine::render::Animator>();
    AddPedestrianClips(*animator, rig, kWalkSpeed, AwayFromRoad(at, yaw));
    AddVoice(man, 90.0f);
    auto* script = man.AddComponent<Script>();
    script->anim = animator;
    script->signalDistance = kPedestrianSignal;
    script->frightSound_1 = sounds::FrightShout();
    script->frightSound_2 = sounds::FrightYelp();
    return *script;
}

}  // namespace

engine::GameObject* AddDesertPedestrian(engine::Transform& parent, glm::vec3 at, float yaw,
                                        int variant) {
    engine::GameObject* man = PlaceActor("DesertPedestrian", parent, at, yaw);
    FigureLook look;
    look.dress = Dress::Robe;
    look.skin = Pick(kSkins, variant);
    look.clothes = Pick(kRobes, variant);
    const FigureRig rig = BuildFigure(*man, look);
    auto& script = MakePedestrian<ArabManScript>(*man, at, yaw, rig);
    AddWakeZone(*man, kPedestrianSignal + kWakeMargin,
                {&script, script.anim, Voice(*man), Sense(*man)});
    return man;
}

engine::GameObject* AddCityPedestrian(engine::Transform& parent, glm::vec3 at, float yaw,
                                      int variant) {
    engine::GameObject* man = PlaceActor("CityPedestrian", parent, at, yaw);
    FigureLook look;
    look.dress = Dress::City;
    look.skin = Pick(kSkins, variant);
    look.hair = Pick(kHair, variant + 1);
    look.trim = {0.08f, 0.08f, 0.09f, 1.0f};
    const auto& textures = ClothingTextures();
    // The figure's own material: its clothes change without changing anyone else's.
    auto clothes = std::make_shared<engine::render::Material>("CityPedestrianClothes");
    clothes->mainTexture = Pick(textures, variant);
    const FigureRig rig = BuildFigure(*man, look, clothes);
    auto& script = MakePedestrian<MiamiManScript>(*man, at, yaw, rig);
    script.visibleDistance = kCityVisible;
    script.manMesh = rig.renderers;
    script.texture_1 = textures[0];
    script.texture_2 = textures[1];
    script.texture_3 = textures[2];
    script.texture_4 = textures[3];
    AddWakeZone(*man, std::max(kPedestrianSignal, kCityVisible) + kWakeMargin,
                {&script, script.anim, Voice(*man), Sense(*man)});
    return man;
}

engine::GameObject* AddWarrior(engine::Transform& parent, glm::vec3 at, float yaw) {
    engine::GameObject* man = PlaceActor("Warrior", parent, at, yaw);
    FigureLook look;
    look.dress = Dress::Warrior;
    look.skin = kSkins[2];
    const FigureRig rig = BuildFigure(*man, look);
    // His trigger reaches across the whole road, well ahead of him: no rider passes unseen.
    SenseTowardsRoad(*man, at, yaw, 36.0f, 8.0f, 40.0f);
    auto* animator = man->AddComponent<engine::render::Animator>();
    AddWarriorClips(*animator, rig);
    engine::AudioSource& voice = AddVoice(*man, 140.0f);
    auto* script = man->AddComponent<ZuluManScript>();
    script->anim = animator;
    script->frightSound_1 = sounds::WarCry();
    script->frightSound_2 = sounds::WarShout();
    AddWakeZone(*man, script->signalDistance + kWakeMargin,
                {script, animator, &voice, Sense(*man)});
    return man;
}

}  // namespace game::content
