#include "engine/core/TraceRegistry.h"

#include <typeinfo>

#include "engine/core/Engine.h"

namespace engine {

std::vector<std::unique_ptr<TraceRegistry::ClassEntry>>& TraceRegistry::Entries() {
    static std::vector<std::unique_ptr<ClassEntry>> entries;
    return entries;
}

TraceRegistry::ClassEntry& TraceRegistry::Entry(std::string className, std::type_index type) {
    for (auto& entry : Entries()) {
        if (entry->type == type) return *entry;
    }
    Entries().push_back(std::make_unique<ClassEntry>(ClassEntry{std::move(className), type, {}}));
    return *Entries().back();
}

void TraceRegistry::Clear() {
    Entries().clear();
}

nlohmann::json TraceRegistry::Snapshot(const Engine& engine) {
    nlohmann::json out = nlohmann::json::object();
    if (Entries().empty()) return out;
    for (const Component* component : engine.components()) {
        if (!component->isActiveAndEnabled()) continue;
        const std::type_index type = typeid(*component);
        for (const auto& entry : Entries()) {
            if (entry->type != type) continue;
            nlohmann::json values = nlohmann::json::object();
            for (const auto& [name, getter] : entry->fields) values[name] = getter(*component);
            auto slot = out.find(entry->className);
            if (slot == out.end()) {
                out[entry->className] = std::move(values);
            } else if (slot->is_array()) {
                slot->push_back(std::move(values));
            } else {
                *slot = nlohmann::json::array({std::move(*slot), std::move(values)});
            }
        }
    }
    return out;
}

}  // namespace engine
