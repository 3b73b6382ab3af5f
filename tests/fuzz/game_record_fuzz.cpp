// The game record's decoder and the replay link's: whatever they take is written back
// byte for byte, and replaying it keeps to the board and never reads out of bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/GameRecord.h"

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void CheckReplay(const CGameRecord& record) {
    const auto steps = ReplayGame(record);
    if (!steps) {
        return;
    }
    Check(!steps->empty() && steps->size() == record.turns.size() + 1);
    for (const CReplayStep& step : *steps) {
        Check(step.position.m_score >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto record = DecodeGameRecord(bytes)) {
        Check(EncodeGameRecord(*record) == bytes);
        CheckReplay(*record);
    }
    // The same input as a link: a game number from the first byte, the moves after it.
    if (size > 0) {
        const std::uint32_t number = 1 + data[0];
        if (const auto record = RecordFromLink(number, bytes.substr(1))) {
            CheckReplay(*record);
            if (ReplayGame(*record)) {
                Check(GameLinkMoves(*record) == std::string(bytes.substr(1)));
            }
        }
    }
    return 0;
}
