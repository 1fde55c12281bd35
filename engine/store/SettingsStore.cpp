#include "engine/store/SettingsStore.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/SettingsDatabase.h"

namespace engine {
namespace {
SettingsStore* gCurrent = nullptr;

template <typename Keys>
std::string JoinQuoted(const Keys& keys) {
    std::string joined;
    for (std::string_view key : keys) {
        joined += (joined.empty() ? "\"" : ", \"") + std::string(key) + "\"";
    }
    return joined;
}
}  // namespace

std::string_view SettingsStore::TypeName(Type type) {
    switch (type) {
        case Type::Int:
            return "int";
        case Type::Float:
            return "float";
        case Type::String:
            return "string";
    }
    return "?";
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    auto [database, contents, recovered, keptAs] = SettingsDatabase::Open(file);
    auto store = std::unique_ptr<SettingsStore>(new SettingsStore(std::move(database)));
    for (Entry& entry : contents) {
        store->values_.emplace(std::move(entry.key), std::move(entry.value));
    }
    if (keptAs.empty()) return store;
    if (recovered.empty()) {
        Log::Info("Recovered no settings from " + keptAs.string());
        return store;
    }
    for (Entry& entry : recovered) {
        store->waiting_.insert(entry.key);
        store->values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
    }
    store->WriteWaiting();
    Log::Warning("Recovered " + std::to_string(recovered.size()) + " settings from " +
                 keptAs.string() + "; any others start from their defaults");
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
    if (!SaveWaiting(std::chrono::milliseconds(0))) {
        Log::Error("Could not save " + std::to_string(waiting_.size()) + " settings to " +
                   database_->file().string() + " before closing it (" + database_->lastError() +
                   "); lost: " + JoinQuoted(waiting_));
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
    // SQLite would store a NaN as NULL, and no reader of a setting expects one.
    if (!std::isfinite(value)) {
        Log::Error("Refused to save setting \"" + std::string(key) +
                   "\": " + std::to_string(value) + " is not a finite number");
        return;
    }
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
    if (!database_) return;
    if (waiting_.empty()) {
        // The usual case writes the one key as it is, without copying it anywhere.
        const std::string_view only[] = {it->first};
        if (!Write(only)) waiting_.insert(it->first);
        return;
    }
    waiting_.insert(it->first);
    WriteWaiting();
}

bool SettingsStore::WriteWaiting() {
    if (!Write(waiting_)) return false;
    waiting_.clear();
    return true;
}

template <typename Keys>
bool SettingsStore::Write(const Keys& keys) {
    SettingsDatabase& database = *database_;
    lastTry_ = std::chrono::steady_clock::now();
    bool written = database.Begin();
    for (auto key = std::begin(keys); written && key != std::end(keys); ++key) {
        written = database.Put(*key, values_.find(*key)->second);
    }
    if (!written) {
        database.Rollback();
    } else {
        written = database.Commit();
    }
    if (!written) {
        if (!failing_) {
            Log::Error("Cannot save setting " + JoinQuoted(keys) + " to " +
                       database.file().string() + ": " + database.lastError() +
                       "; keeping it and trying again");
        }
        failing_ = true;
        return false;
    }
    if (failing_) {
        Log::Info("Saved " + std::to_string(std::size(keys)) + " settings that were waiting to " +
                  database.file().string());
    }
    failing_ = false;
    return true;
}

bool SettingsStore::IsWaiting(std::string_view key) const {
    return waiting_.contains(key);
}

void SettingsStore::RetryWaiting() {
    if (waiting_.empty()) return;
    if (std::chrono::steady_clock::now() - lastTry_ < kRetryInterval) return;
    WriteWaiting();
}

bool SettingsStore::SaveWaiting(std::chrono::milliseconds patience) {
    if (waiting_.empty()) return true;
    database_->SetPatience(patience);
    WriteWaiting();
    database_->SetPatience(SettingsDatabase::kWritePatience);
    return waiting_.empty();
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
