#include "engine/core/RequiredLookup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// "game::PlayerControls" rather than the compiler's mangled "N4game14PlayerControlsE".
std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

GameObject& FindRequired(const Component& asker, std::string_view name) {
    if (GameObject* found = GameObject::Find(name)) return *found;
    ConfigurationFault(asker, "active object named " + Quoted(name));
}

GameObject& FindRequiredWithTag(const Component& asker, std::string_view tag) {
    if (GameObject* found = GameObject::FindWithTag(tag)) return *found;
    ConfigurationFault(asker, "active object tagged " + Quoted(tag));
}

Transform& FindRequiredChild(const Component& asker, const Transform& parent,
                             std::string_view path) {
    if (Transform* found = parent.Find(path)) return *found;
    ConfigurationFault(asker,
                       "child " + Quoted(path) + " under " + Quoted(parent.gameObject().name));
}

void ConfigurationFault(const Component& asker, std::string_view missing) {
    Log::Error("Configuration fault in scene " + Quoted(Engine::Current().activeScene().name()) +
               ": " + ClassName(typeid(asker)) + " on " + Quoted(asker.gameObject().name) +
               " found no " + std::string(missing));
    std::abort();
}

void MissingComponentFault(const Component& asker, const GameObject& object,
                           const std::type_info& type) {
    ConfigurationFault(asker, ClassName(type) + " on " + Quoted(object.name));
}

}  // namespace engine
