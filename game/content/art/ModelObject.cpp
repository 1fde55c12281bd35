#include "game/content/art/ModelObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {

std::shared_ptr<engine::render::Material> VertexColourMaterial() {
    static const auto material = std::make_shared<engine::render::Material>("VertexColour");
    return material;
}

std::shared_ptr<engine::render::Material> GlowingMaterial(const char* name, glm::vec4 color,
                                                          glm::vec4 emission, bool transparent) {
    auto material = std::make_shared<engine::render::Material>(name, color);
    material->SetColor("_EmissionColor", emission);
    material->transparent = transparent;
    return material;
}

engine::GameObject* AddModel(const std::string& name, engine::Transform& parent,
                             std::shared_ptr<engine::render::Mesh> mesh, glm::vec3 localPosition,
                             glm::vec3 localEulerDegrees) {
    engine::GameObject* object = AddPivot(name, parent, localPosition, localEulerDegrees);
    object->AddComponent<engine::render::MeshRenderer>(std::move(mesh), VertexColourMaterial());
    return object;
}

engine::GameObject* AddPivot(const std::string& name, engine::Transform& parent,
                             glm::vec3 localPosition, glm::vec3 localEulerDegrees) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(localPosition);
    object->transform().SetLocalEulerAngles(localEulerDegrees);
    return object;
}

}  // namespace game::content
