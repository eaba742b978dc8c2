// The daily reward's stored play dates. Input: the first play date's text, a line break, the last one's.
// Properties: a date text that reads writes back to a text naming the same instant; the reward model
// starts from any stored pair (an unreadable one starts a new cycle).
#include <cstdint>
#include <optional>
#include <string>

#include "game/flow/services/PlayerData.h"
#include "game/flow/services/StoredDate.h"
#include "game/flow/models/DailyRewardModel.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::SharedRuntime();
    const std::string input = Fuzz::Text(data, size);
    const size_t lineBreak = input.find('\n');
    const std::string first = input.substr(0, lineBreak);
    const std::string last = lineBreak == std::string::npos ? first : input.substr(lineBreak + 1);
    for (const std::string& text : {first, last}) {
        if (const std::optional<Engine::DateTime> local = Utilities::StoredDate::ToLocal(text)) {
            const std::optional<Engine::DateTime> again =
                Utilities::StoredDate::ToLocal(Utilities::StoredDate::FromLocal(*local));
            Fuzz::Check(again.has_value() && *again == *local, "a stored date does not write back to itself");
        }
    }
    Models::PlayerData::SetIsFirstDay(false);
    Models::PlayerData::SetFirstPlayDate(first);
    Models::PlayerData::SetLastPlayDate(last);
    const Models::DailyRewardModel model;
    (void)model.PlayedDay();
    return 0;
}
