#include "engine/render/Shader.h"

namespace engine::render {
namespace {
std::vector<ShaderGlobal>& Table() {
    static std::vector<ShaderGlobal> table;
    return table;
}

ShaderGlobal& Slot(std::string_view name) {
    const int index = Shader::FindGlobal(name);
    if (index >= 0) return Table()[static_cast<size_t>(index)];
    return Table().emplace_back(ShaderGlobal{std::string(name), glm::vec4(0.0f), false});
}
}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    ShaderGlobal& g = Slot(name);
    g.value = glm::vec4(value, 0.0f, 0.0f, 0.0f);
    g.isFloat = true;
}

void Shader::SetGlobalVector(std::string_view name, glm::vec4 value) {
    ShaderGlobal& g = Slot(name);
    g.value = value;
    g.isFloat = false;
}

float Shader::GetGlobalFloat(std::string_view name) {
    const int index = FindGlobal(name);
    return index < 0 ? 0.0f : Table()[static_cast<size_t>(index)].value.x;
}

glm::vec4 Shader::GetGlobalVector(std::string_view name) {
    const int index = FindGlobal(name);
    return index < 0 ? glm::vec4(0.0f) : Table()[static_cast<size_t>(index)].value;
}

const std::vector<ShaderGlobal>& Shader::globals() {
    return Table();
}

int Shader::FindGlobal(std::string_view name) {
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine::render
