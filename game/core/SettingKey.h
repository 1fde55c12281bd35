#pragma once
// A key of the settings store together with its value type and the value a reader gets
// when the key does not exist. The game reads and writes the store only through the
// catalogued keys of SettingsKeys.h, so a misspelt key or a wrong type is a compile error.

#include <string>
#include <type_traits>
#include <utility>

#include "engine/store/SettingsStore.h"

namespace game {

template <class T>
class SettingKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>,
                  "the store holds 32-bit integers, 32-bit floats and strings");

  public:
    explicit SettingKey(std::string name, T missing = T{})
        : name_(std::move(name)), missing_(std::move(missing)) {}

    /// The key letter for letter, as stored.
    const std::string& name() const { return name_; }
    /// What Get gives while the key does not exist.
    const T& missing() const { return missing_; }

    bool Exists(const engine::SettingsStore& store = engine::SettingsStore::Current()) const {
        return store.HasKey(name_);
    }

    /// The stored value, or missing() when the key does not exist.
    T Get(const engine::SettingsStore& store = engine::SettingsStore::Current()) const {
        return GetOr(missing_, store);
    }

    /// The stored value, or fallback when the key does not exist: for the readers that
    /// want a default of their own.
    T GetOr(T fallback,
            const engine::SettingsStore& store = engine::SettingsStore::Current()) const {
        if (!store.HasKey(name_)) return fallback;
        if constexpr (std::is_same_v<T, int>)
            return store.GetInt(name_);
        else if constexpr (std::is_same_v<T, float>)
            return store.GetFloat(name_);
        else
            return store.GetString(name_);
    }

    /// Stores value only when the key does not exist yet (a first-run value).
    void SetIfMissing(const T& value,
                      engine::SettingsStore& store = engine::SettingsStore::Current()) const {
        if (!store.HasKey(name_)) Set(value, store);
    }

    void Set(const T& value,
             engine::SettingsStore& store = engine::SettingsStore::Current()) const {
        if constexpr (std::is_same_v<T, int>)
            store.SetInt(name_, value);
        else if constexpr (std::is_same_v<T, float>)
            store.SetFloat(name_, value);
        else
            store.SetString(name_, value);
    }

  private:
    std::string name_;
    T missing_;
};

using IntKey = SettingKey<int>;
using FloatKey = SettingKey<float>;
using StringKey = SettingKey<std::string>;

}  // namespace game
