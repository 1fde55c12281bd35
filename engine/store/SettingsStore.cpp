#include "engine/store/SettingsStore.h"

#include "engine/store/SettingsDatabase.h"

namespace engine {
namespace {
SettingsStore* gCurrent = nullptr;
}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    auto [database, contents] = SettingsDatabase::Open(file);
    auto store = std::unique_ptr<SettingsStore>(new SettingsStore(std::move(database)));
    for (Entry& entry : contents) {
        store->values_.emplace(std::move(entry.key), std::move(entry.value));
    }
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore(nullptr));
}

SettingsStore& SettingsStore::Current() {
    if (gCurrent == nullptr) {
        throw std::logic_error("No settings store is open");
    }
    return *gCurrent;
}

void SettingsStore::SetCurrent(SettingsStore* store) {
    gCurrent = store;
}

SettingsStore::SettingsStore(std::unique_ptr<SettingsDatabase> database)
    : database_(std::move(database)) {}

SettingsStore::~SettingsStore() {
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

template <typename T>
T SettingsStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return T{};
    }
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : T{};
}

int SettingsStore::GetInt(std::string_view key) const {
    return Get<int>(key);
}
float SettingsStore::GetFloat(std::string_view key) const {
    return Get<float>(key);
}
std::string SettingsStore::GetString(std::string_view key) const {
    return Get<std::string>(key);
}
bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        it->second = std::move(value);
    }
    if (database_) {
        database_->Write(it->first, it->second);
    }
}

std::vector<SettingsStore::Entry> SettingsStore::All() const {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        entries.push_back({key, value});
    }
    return entries;
}

}  // namespace engine
