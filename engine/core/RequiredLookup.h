#pragma once
// Lookups of what a component cannot work without: an object by name or tag, a component on
// an object, a child by path. The scenes and templates that supply them are the game's own
// content, so a miss is a fault in that content (an object renamed, a tag or a component
// left off), not something a player can cause or the game can ride on without.
//
// A miss writes one error to the log, naming the component that asked (its class and its
// object), what it looked for and the active scene:
//   Configuration fault in scene "Game": game::RearUpBtn on "RearUpBtn" found no active
//   object named "Player"
// and then ends the program with std::abort, before a null reference can crash it later
// somewhere else without a word. Tests see it with a death test on that message; the test
// that builds every registered scene fails on it.
//
// Where a missing object is normal (a rider not there yet, a controller only some modes
// have), keep GameObject::Find and check its result instead.

#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

/// The first active object with this name in the loaded scenes (as GameObject::Find).
GameObject& FindRequired(const Component& asker, std::string_view name);
/// The first active object with this tag in the loaded scenes (as GameObject::FindWithTag).
GameObject& FindRequiredWithTag(const Component& asker, std::string_view tag);
/// The descendant of parent at path ("Child" or "Child/Grandchild", as Transform::Find).
Transform& FindRequiredChild(const Component& asker, const Transform& parent,
                             std::string_view path);

/// Logs the fault (what the asker found missing) and ends the program.
[[noreturn]] void ConfigurationFault(const Component& asker, std::string_view missing);
/// The same for a component of this type missing on object.
[[noreturn]] void MissingComponentFault(const Component& asker, const GameObject& object,
                                        const std::type_info& type);

/// The T on object.
template <class T>
T& GetRequiredComponent(const Component& asker, const GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    MissingComponentFault(asker, object, typeid(T));
}

/// The T on the first active object with this name.
template <class T>
T& FindRequiredComponent(const Component& asker, std::string_view name) {
    return GetRequiredComponent<T>(asker, FindRequired(asker, name));
}

}  // namespace engine
