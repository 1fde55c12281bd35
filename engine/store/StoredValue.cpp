#include "engine/store/StoredValue.h"

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

using Storage = StoredCell::Storage;

std::optional<SettingsStore::Value> DecodeInt(const StoredCell& cell) {
    if (cell.storage != Storage::Integer || cell.integer < std::numeric_limits<int>::min() ||
        cell.integer > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(cell.integer);
}

std::optional<SettingsStore::Value> DecodeFloat(const StoredCell& cell) {
    double number;
    if (cell.storage == Storage::Real) {
        number = cell.real;
    } else if (cell.storage == Storage::Integer) {
        number = static_cast<double>(cell.integer);  // Another program may write 3 for 3.0.
    } else {
        return std::nullopt;  // NULL among them: SQLite stores a NaN as NULL.
    }
    // Past a float's range the conversion would be undefined, and an infinity is no setting.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<SettingsStore::Value> DecodeString(const StoredCell& cell) {
    if (cell.storage != Storage::Text && cell.storage != Storage::Blob) return std::nullopt;
    return std::string(cell.bytes);
}

}  // namespace

std::optional<SettingsStore::Value> DecodeValue(std::string_view type, const StoredCell& cell) {
    using Type = SettingsStore::Type;
    if (type == SettingsStore::TypeName(Type::Int)) return DecodeInt(cell);
    if (type == SettingsStore::TypeName(Type::Float)) return DecodeFloat(cell);
    if (type == SettingsStore::TypeName(Type::String)) return DecodeString(cell);
    return std::nullopt;
}

StoredCell EncodeValue(const SettingsStore::Value& value) {
    StoredCell cell;
    if (const int* number = std::get_if<int>(&value)) {
        cell.storage = Storage::Integer;
        cell.integer = *number;
    } else if (const float* real = std::get_if<float>(&value)) {
        cell.storage = Storage::Real;
        cell.real = *real;
    } else {
        cell.storage = Storage::Text;
        cell.bytes = std::get<std::string>(value);
    }
    return cell;
}

}  // namespace engine
