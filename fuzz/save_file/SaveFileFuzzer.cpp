// libFuzzer entry: the bytes of a save file, as a start of the game would read them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serial/NrbfReader.h"
#include "game/progress/CheckForSavedPlayerData.h"

using PlayerData = game::CheckForSavedPlayerData::PlayerData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::serial::ReadFault fault;
    const std::optional<PlayerData> record = PlayerData::Deserialize({data, size}, fault);
    if (!record) {
        // A refusal always says where and what; the place is never past the file's end.
        if (fault.offset > size || fault.message.empty()) __builtin_trap();
        return 0;
    }
    engine::serial::ReadFault again;
    const std::optional<PlayerData> reread = PlayerData::Deserialize(record->Serialize(), again);
    if (!reread || !(*reread == *record)) __builtin_trap();
    return 0;
}
