#include "engine/render/Material.h"

#include <algorithm>

namespace engine::render {
namespace {
template <class T>
auto FindProperty(T& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
}  // namespace

Material::Material(std::string name, glm::vec4 color) : name(std::move(name)) {
    colors_.emplace_back("_Color", color);
    colors_.emplace_back("_EmissionColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

std::shared_ptr<Material> Material::InstanceOf(const Material& shared) {
    auto copy = std::make_shared<Material>(shared);
    copy->name += " (Instance)";
    return copy;
}

glm::vec4 Material::GetColor(std::string_view property) const {
    auto it = FindProperty(colors_, property);
    return it == colors_.end() ? glm::vec4(0.0f) : it->second;
}

void Material::SetColor(std::string_view property, glm::vec4 value) {
    auto it = FindProperty(colors_, property);
    if (it == colors_.end())
        colors_.emplace_back(std::string(property), value);
    else
        it->second = value;
}

bool Material::HasColor(std::string_view property) const {
    return FindProperty(colors_, property) != colors_.end();
}

float Material::GetFloat(std::string_view property) const {
    auto it = FindProperty(floats_, property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = FindProperty(floats_, property);
    if (it == floats_.end())
        floats_.emplace_back(std::string(property), value);
    else
        it->second = value;
}

}  // namespace engine::render
