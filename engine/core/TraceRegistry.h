#pragma once
// Fields that components offer to `--trace`: each registered class contributes, for every
// live active instance, an object of named values. Game code registers its classes once
// at start-up:
//   TraceRegistry::Register<PlayerControls>("PlayerControls")
//       .Field("speed", [](const PlayerControls& p) { return p.speed; });

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace engine {

class Engine;

class TraceRegistry {
  public:
    using Getter = std::function<nlohmann::json(const Component&)>;

    struct ClassEntry {
        std::string className;
        std::type_index type;
        std::vector<std::pair<std::string, Getter>> fields;
    };

    template <class T>
    class Builder {
      public:
        explicit Builder(ClassEntry& entry) : entry_(entry) {}
        template <class F>
        Builder& Field(std::string name, F getter) {
            entry_.fields.emplace_back(std::move(name), [getter](const Component& c) {
                return nlohmann::json(getter(static_cast<const T&>(c)));
            });
            return *this;
        }

      private:
        ClassEntry& entry_;
    };

    /// Registers (or extends) the traced fields of class T under its class name.
    template <class T>
    static Builder<T> Register(std::string className) {
        return Builder<T>(Entry(std::move(className), typeid(T)));
    }

    /// {"ClassName": {"field": value, ...}} for each class with live active instances; a
    /// class with several instances gives a list of such objects.
    static nlohmann::json Snapshot(const Engine& engine);
    static void Clear();

  private:
    static ClassEntry& Entry(std::string className, std::type_index type);
    static std::vector<std::unique_ptr<ClassEntry>>& Entries();
};

}  // namespace engine
