// The save file's record in MS-NRBF, as the shipped game's binary serializer wrote it: the
// nested class "CheckForSavedPlayerData+PlayerData" with its eight primitive fields.
#include <variant>

#include "engine/serial/ClassLayout.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "game/progress/CheckForSavedPlayerData.h"

namespace game {
namespace {

using engine::serial::PrimitiveType;

constexpr engine::serial::MemberLayout kMembers[] = {
    {"savannaBestScore", PrimitiveType::Int32},   {"desertBestScore", PrimitiveType::Int32},
    {"miamiBestScore", PrimitiveType::Int32},     {"meatTotal", PrimitiveType::Int32},
    {"wingsTotal", PrimitiveType::Int32},         {"crownTotal", PrimitiveType::Int32},
    {"isDesertUnlocked", PrimitiveType::Boolean}, {"isMiamiUnlocked", PrimitiveType::Boolean},
};
constexpr engine::serial::ClassLayout kLayout{"CheckForSavedPlayerData+PlayerData", kMembers};

// The library that declares the class, named as an assembly: the same in every file we
// write; reading takes any.
constexpr std::string_view kLibraryName =
    "Tiltride, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace

std::vector<std::uint8_t> CheckForSavedPlayerData::PlayerData::Serialize() const {
    const engine::serial::MemberValue values[] = {
        savannaBestScore, desertBestScore, miamiBestScore,   meatTotal,
        wingsTotal,       crownTotal,      isDesertUnlocked, isMiamiUnlocked,
    };
    return engine::serial::WriteObject(kLayout, kLibraryName, values);
}

std::optional<CheckForSavedPlayerData::PlayerData> CheckForSavedPlayerData::PlayerData::Deserialize(
    std::span<const std::uint8_t> bytes, engine::serial::ReadFault& fault) {
    engine::serial::ReadResult read = engine::serial::ReadObject(bytes, kLayout);
    if (!read.ok()) {
        fault = std::move(read.fault);
        return std::nullopt;
    }
    const std::vector<engine::serial::MemberValue>& v = read.object->values;
    const auto number = [&](size_t i) { return std::get<std::int32_t>(v[i]); };
    const auto flag = [&](size_t i) { return std::get<bool>(v[i]); };
    return PlayerData{number(0), number(1), number(2), number(3),
                      number(4), number(5), flag(6),   flag(7)};
}

}  // namespace game
