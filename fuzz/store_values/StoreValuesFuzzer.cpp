// The settings store's reading of a row's value on any type name and any cell: what it
// accepts is a value the game could have written (an int, a finite float, a string) of the
// type the row names, and writing that value again reads back exactly the same.
//
// Input: one byte of type-name length (taken modulo 16), the type name, one byte choosing
// the storage class, then the cell's payload (8 bytes of integer or double, or the text).

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/store/StoredValue.h"

namespace {

using engine::SettingsStore;
using engine::StoredCell;

void Require(bool holds) {
    if (!holds) std::abort();
}

template <typename T>
T Payload(std::string_view bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
    return value;
}

bool SameValue(const SettingsStore::Value& a, const SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* real = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*real) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const size_t typeLength =
        std::min<size_t>(static_cast<unsigned char>(input[0]) % 16, input.size() - 1);
    const std::string_view type = input.substr(1, typeLength);
    input.remove_prefix(1 + typeLength);
    if (input.empty()) return 0;
    StoredCell cell;
    cell.storage = static_cast<StoredCell::Storage>(static_cast<unsigned char>(input[0]) % 5);
    input.remove_prefix(1);
    cell.integer = Payload<std::int64_t>(input);
    cell.real = Payload<double>(input);
    cell.bytes = input;

    const std::optional<SettingsStore::Value> value = engine::DecodeValue(type, cell);
    if (!value) return 0;
    const auto valueType = static_cast<SettingsStore::Type>(value->index());
    Require(SettingsStore::TypeName(valueType) == type);
    if (const float* real = std::get_if<float>(&*value)) Require(std::isfinite(*real));

    const StoredCell again = engine::EncodeValue(*value);
    const std::optional<SettingsStore::Value> reread = engine::DecodeValue(type, again);
    Require(reread && SameValue(*reread, *value));
    return 0;
}
