#pragma once
// How a setting sits in a row of the settings table: its type name in `type` and its value
// in `value`, a column without a type of its own, so each value keeps the storage class it
// was bound with. Reading a row is strict: a value the game could not have written (an int
// past 32 bits, a float that is NULL, infinite or past a float's range, a number where a
// string belongs) reads as missing rather than as some other number.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/store/SettingsStore.h"

namespace engine {

/// One SQLite value of the `value` column, as read from a row or about to be bound.
struct StoredCell {
    enum class Storage { Null, Integer, Real, Text, Blob };

    Storage storage = Storage::Null;
    std::int64_t integer = 0;  ///< Integer
    double real = 0.0;         ///< Real
    std::string_view bytes;    ///< Text, Blob; points into the row or the Value encoded
};

/// The setting a row holds, or none when `type` is not one of ours or `cell` is not a
/// value of that type.
std::optional<SettingsStore::Value> DecodeValue(std::string_view type, const StoredCell& cell);

/// The cell a value is stored as; `value` must outlive it. A float must be finite: the
/// store refuses the others before they get here.
StoredCell EncodeValue(const SettingsStore::Value& value);

}  // namespace engine
